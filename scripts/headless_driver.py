"""The game's headless driver from Python, for the scripts that photograph the game: start it,
send commands, reach the table, and win the dealt curated deal with its recorded solution."""
import contextlib
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


class Driver:
    def __init__(self, binary, data_dir, seed):
        self.game = subprocess.Popen([binary, "--headless", "--seed", str(seed), "--data-dir", data_dir],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def do(self, command):
        self.game.stdin.write(command + "\n")
        self.game.stdin.flush()
        answer = json.loads(self.game.stdout.readline())
        if not answer.get("ok"):
            sys.exit(f"{command}: {answer}")
        return answer

    def quit(self):
        """Ends the game; one that no longer answers is killed, so none outlives its data folder."""
        try:
            self.do("quit")
            self.game.wait(timeout=30)
        finally:
            if self.game.poll() is None:
                self.game.kill()
                self.game.wait()


def rank(card):
    return {"A": 1, "J": 11, "Q": 12, "K": 13}.get(card.split()[0]) or int(card.split()[0])


def play_solution(driver):
    state = driver.do("state")
    deal = state["deal"]
    solution = ROOT / "content/solutions" / f"{deal}.txt"
    if not solution.is_file():
        sys.exit(f"no recorded solution for the dealt deal '{deal}'")
    for move in solution.read_text().split():
        src, dst = move[0], move[1]
        card = state["freecells"][ord(src) - ord("a")] if src >= "a" else state["columns"][int(src) - 1][-1]
        if dst == "h":
            homes = state["foundations"]
            target = next(f"home{i + 1}" for i, pile in enumerate(homes)
                          if (not pile and rank(card) == 1) or
                          (pile and pile[-1].split()[1] == card.split()[1] and rank(pile[-1]) == rank(card) - 1))
        elif dst >= "a":
            target = f"cell{ord(dst) - ord('a') + 1}"
        else:
            target = f"col{dst}"
        driver.do(f"dragcard {card} {target}")
        state = driver.do("state")
        if state["won"]:
            return state
    sys.exit(f"{deal}: the solution did not win")


def to_the_table(driver):
    """From a first launch's main menu to the first deal, past the tutorial."""
    driver.do("wait 1")
    driver.do("tapbutton Play")
    driver.do("wait 1")
    driver.do("key back")
    driver.do("wait 3")


@contextlib.contextmanager
def game_at_the_table():
    """The scripts' command line (GAME_BINARY OUT_DIR [SEED]): a game on a fresh data folder,
    brought to its first deal, and the folder the pictures go to."""
    binary, out = sys.argv[1], pathlib.Path(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        driver = Driver(binary, data, seed)
        try:
            to_the_table(driver)
            yield driver, out
        finally:
            driver.quit()

