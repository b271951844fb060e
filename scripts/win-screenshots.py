#!/usr/bin/env python3
"""Plays the curated deal the game deals with its recorded solution through the headless
driver, then photographs the win: two win animations mid-flight (the second after replaying
the deal from the game-over popup) and the game-over popup. Used for the pictures in docs/.

usage: scripts/win-screenshots.py GAME_BINARY OUT_DIR [SEED]
"""
import pathlib
import sys
import tempfile

from headless_driver import Driver, play_solution, to_the_table

FINISHED = "RootCanvas/MenuFinished/Content/Panel/Body/"


def main():
    binary, out = sys.argv[1], pathlib.Path(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        driver = Driver(binary, data, seed)
        to_the_table(driver)
        first = play_solution(driver)["winAnimation"]["variant"]
        driver.do("wait 6.5")
        driver.do(f"screenshot {out / f'win-animation-{first}.png'}")
        driver.do("wait 12.5")  # the dance ends, the popup opens and its rows fade in
        driver.do(f"screenshot {out / 'game-over.png'}")
        driver.do(f"tapnode {FINISHED}PlayAgain")
        driver.do("wait 3")
        second = play_solution(driver)["winAnimation"]["variant"]
        driver.do("wait 6.5")
        driver.do(f"screenshot {out / f'win-animation-{second}.png'}")
        driver.quit()
        print(f"win animations {first} and {second}")


if __name__ == "__main__":
    main()
