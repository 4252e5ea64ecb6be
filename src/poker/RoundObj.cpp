/*
 * Lists the seats of a hand in ascending order; `playingSeats` filters the result of `dealtSeats`,
 * so a folded seat remains only in the latter.
 */
#include "poker/RoundObj.hpp"

namespace boxcar::poker {

std::vector<int> RoundObj::dealtSeats() const {
    std::vector<int> seats;
    seats.reserve(playersPlaying.size());
    for (int seat = 0; seat < std::ssize(playersPlaying); ++seat)
        if (isDealtIn(seat))
            seats.push_back(seat);
    return seats;
}

std::vector<int> RoundObj::playingSeats() const {
    auto seats = dealtSeats();
    std::erase_if(seats, [this](int seat) { return !isPlaying(seat); });
    return seats;
}

} // namespace boxcar::poker
