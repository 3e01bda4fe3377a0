#pragma once
// The painters of the complex course view's lists: one cell of a father or session line (its
// label, grey, bold or red text, the picture at the right, a class part's marker, the
// subject's election modality, the count column's fortnight strips and diagnostic pictures)
// and the picture that follows the cursor while a resource line is dragged.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>

#include "ui/coursedialogs/models/DessinVueCoursComplexe.h"

class QPainter;

namespace brevanor {

class TContexteApplication;

// The strip colours (0x00BBGGRR), from the application's availability colours.
struct TCouleursBandesVue {
  std::uint32_t Rouge = 0x0000FFu, Orange = 0x0080FFu, Verte = 0x00C000u;
};
TCouleursBandesVue CouleursBandesVue(TContexteApplication& contexte);

// The columns of a line.
enum : int { ColonneVueLibelle = 0, ColonneVueNombre = 1, ColonneVueReste = 2 };
// The widths of the first two columns of the father and the session list.
inline constexpr int LargeurLibelleVue = 85;
inline constexpr int LargeurNombrePere = 26;
inline constexpr int LargeurNombreSeance = 37;

// Paints one cell over a white background. texte: the label (the title's translated text);
// nombre: the count (a title's sum).
void DessinerCelluleVue(QPainter& p, const QRect& cellule, int colonne, const std::string& texte,
                        std::uint32_t nombre, const TDessinLigneVue& dessin, const TCouleursBandesVue& bandes,
                        bool grandesPolices);

// The dragged picture: the text in the colour over white.
QImage ImageGlisserVue(const std::string& texte, TCouleurGlisserVue couleur, bool grandesPolices);

// The red chevron ("ChevronRouge") at the right of a cell, 5 pixels from its edge and centred
// vertically.
void DessinerChevronSalle(QPainter& p, const QRect& cellule);

}  // namespace brevanor
