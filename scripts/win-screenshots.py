#!/usr/bin/env python3
"""Plays the curated deal the game deals with its recorded solution through the headless
driver, then photographs the win: two win animations mid-flight (the second after replaying
the deal from the game-over popup) and the game-over popup, after the first win and after the
replay (a restarted deal: no gold, no new best score, the window closed up round them). Used for the pictures in docs/.

usage: scripts/win-screenshots.py GAME_BINARY OUT_DIR [SEED]
"""
from headless_driver import game_at_the_table, play_solution

FINISHED = "RootCanvas/MenuFinished/Content/Panel/Body/"


def main():
    with game_at_the_table() as (driver, out):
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
        driver.do("wait 12.5")
        driver.do(f"screenshot {out / 'game-over-replayed.png'}")
        print(f"win animations {first} and {second}")


if __name__ == "__main__":
    main()
