/*
 * Lets equal state pictures of the buttons share pixels. Each non-empty picture of states 1 to 3
 * is hashed by its bytes and size, compared whole with earlier pictures of that hash, and assigned
 * from the first match.
 */
#include "project/picture_sharing.h"

#include <QHash>

#include <unordered_map>
#include <vector>

namespace {

std::size_t PictureHash(const Bitmap& picture)
{
    return qHashMulti(qHashBits(picture.constBits(), picture.byteCount()), picture.width(), picture.height());
}

} // namespace

void SharePictures(TProject& project)
{
    // The first picture seen with each content; later equal ones take its pixels.
    std::unordered_map<std::size_t, std::vector<const Bitmap*>> seen;
    for (TProjectButton& button : project.Buttons) {
        for (int n = 1; n <= 3; ++n) {
            Bitmap& picture = button.Template.stateBitmap(n);
            if (picture.isEmpty())
                continue;
            // A hash only groups candidates. The equality test decides, so a collision never
            // merges different pictures.
            std::vector<const Bitmap*>& candidates = seen[PictureHash(picture)];
            const Bitmap* same = nullptr;
            for (const Bitmap* candidate : candidates) {
                if (*candidate == picture) {
                    same = candidate;
                    break;
                }
            }
            if (same)
                picture = *same;
            else
                candidates.push_back(&picture);
        }
    }
}
