#!/usr/bin/env python3
"""Plays a few games through the headless driver (won with their recorded solutions, or left
for a new deal after a move) and photographs the statistics popup with its chart, and the
deal-number popup with a number typed. Used for the pictures in docs/.

usage: scripts/statistics-screenshots.py GAME_BINARY OUT_DIR [SEED]
"""
import pathlib
import sys
import tempfile

from headless_driver import Driver, play_solution, to_the_table

# Won (True) or left after one move (False), oldest first.
GAMES = [True, True, False, True, True, False, True]


def leave_after_a_move(driver):
    card = driver.do("state")["columns"][0][-1]
    driver.do(f"dragcard {card} cell1")
    driver.do("wait 0.5")
    driver.do("tapbutton Menu")
    driver.do("wait 0.5")
    driver.do("tapbutton New game")
    driver.do("wait 0.5")
    driver.do("tapbutton Yes")  # a deal with moves is not left without asking
    driver.do("wait 3")


def win(driver):
    play_solution(driver)
    driver.do("wait 20")  # the dance, then the game-over popup
    driver.do("tapbutton New game")
    driver.do("wait 3")


def main():
    binary, out = sys.argv[1], pathlib.Path(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        driver = Driver(binary, data, seed)
        to_the_table(driver)
        for won in GAMES:
            win(driver) if won else leave_after_a_move(driver)
        driver.do("tapbutton Menu")
        driver.do("wait 0.5")
        driver.do("tapbutton Statistics")
        driver.do("wait 1")
        driver.do(f"screenshot {out / 'statistics-popup.png'}")
        driver.do("key back")
        driver.do("wait 1")
        driver.do("tapbutton Menu")
        driver.do("wait 0.5")
        driver.do("tapbutton Deal number")
        driver.do("wait 1")
        driver.do("tapnode RootCanvas/DealNumber/Content/Panel/Body/Number")
        driver.do("type 617")
        driver.do("wait 0.5")
        driver.do(f"screenshot {out / 'deal-number-popup.png'}")
        driver.quit()
        print(f"statistics after {len(GAMES)} games, and the deal-number popup")


if __name__ == "__main__":
    main()
