#!/usr/bin/env python3
"""Plays a few games through the headless driver (won with their recorded solutions, or left
for a new deal after a move) and photographs the statistics popup with its chart, and the
deal-number popup with a number typed. Used for the pictures in docs/.

usage: scripts/statistics-screenshots.py GAME_BINARY OUT_DIR [SEED]
"""
from headless_driver import game_at_the_table, play_solution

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
    with game_at_the_table() as (driver, out):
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
        print(f"statistics after {len(GAMES)} games, and the deal-number popup")


if __name__ == "__main__":
    main()
