// Shows a picture normally or greyed under a veil image.
#pragma once

namespace forms {
class PictureBox;
}

namespace basPicGray {

// isNormal True: the picture as it is; False: 155/255 of the veil over it.
// The result stays until the next call for the same picture.
void SetPictureGray(forms::PictureBox& picture, forms::PictureBox& veil, bool& isNormal);

}  // namespace basPicGray
