"""Emblems that several pictures share. Each is centred on the origin and about 40 units across."""

from kit.svg import around, at, circle, group, line, mirrored, path, rect, star

SUITS = {
    "clubs": "M0-21A9.8 9.8 0 0 1 7.5-5A9.9 9.9 0 1 1 2.2 8.5Q3 16 8.5 21H-8.5Q-3 16-2.2 8.5"
             "A9.9 9.9 0 1 1-7.5-5A9.8 9.8 0 0 1 0-21Z",
    "diamonds": "M0-22Q7-10 17 0Q7 10 0 22Q-7 10-17 0Q-7-10 0-22Z",
    "hearts": "M0 21C-5 12-20 3-20-8.5C-20-21-4-23 0-10C4-23 20-21 20-8.5C20 3 5 12 0 21Z",
    "spades": "M0-22C5-13 19-6 19 4.5C19 14 7 16.5 2.2 9Q3 16 8.5 21H-8.5Q-3 16-2.2 9"
              "C-7 16.5-19 14-19 4.5C-19-6-5-13 0-22Z",
}


def suit(name, colour):
    return path(SUITS[name], colour)


def lone_star(colour):
    return path(star(21, 8.4), colour)


def sheriff_star(colour):
    return [path(star(18, 9.5, 6), colour), around(6, circle(0, -18, 2.8, colour))]


def horseshoe(colour):
    return mirrored(path("M-.3 19C12 19 19 10 18-1Q17-9 14-14L17-15L16-20L6-18Q10-8 10 0Q10 10-.3 10Z", colour))


def wheel(colour):
    return [circle(0, 0, 17.5, "none", stroke=colour, stroke_width=4), circle(0, 0, 5, colour),
            around(10, line("M0 0V17", colour, 2))]


def longhorn(colour):
    return mirrored(path("M-.3-8H7C14-7 19-9 22-17C24-6 17-1 9-1L12 2L7.5 4L4.5 17Q3 20-.3 20Z"
                         "M3 2Q3 6 5.5 5L6.5 1Z", colour, fill_rule="evenodd"))


def cactus(colour):
    return [line("M0-16V18", colour, 8), line("M-12-8V0Q-12 6-3 6M12-12V-5Q12 1 3 1", colour, 6),
            line("M-13 20H13", colour, 3)]


def locomotive(colour):
    body = "M-21-15H-4V-12H-6V-4H-2A3.5 5 0 0 1 5-4H9V-9L6-15L8-18H16L18-15L15-9V-4Q20-2 18 7L24 16H15V8H-19V-12H-21Z"
    return [path(body + "M-16-11V-4H-9V-11Z", colour, fill_rule="evenodd"),
            group(circle(-11, 11, 6, "none"), circle(3, 13, 4, "none"), circle(12, 14.5, 2.2, "none"),
                  stroke=colour, stroke_width=2.6)]


def sun(colour):
    return [circle(0, 0, 9, colour), around(12, path("M-2.8-11.5L0-22L2.8-11.5Z", colour))]


def pickaxes(colour):
    return mirrored(at(0, 0, rect(-1.7, -18, 3.4, 41, colour), path("M-15-11Q0-27 15-11Q0-17-15-11Z", colour), turn=42))
