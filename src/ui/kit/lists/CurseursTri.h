#pragma once
// The sort cursors of the skinned list: one small picture per sort level on the strip above
// the inner list, centred over the header of the column it sorts; dragged onto another column
// it sorts on that one, dropped back on its own column it inverts its level.
#include <QImage>
#include <QLabel>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/controls/Controles.h"

namespace brevanor {

class TBVSkinListe;

// The sort levels that changed: bit 1 for level 1, bit 2 for level 2.
using TypeTrisChanges = std::uint8_t;
constexpr TypeTrisChanges TriNiveau(int niveau) { return static_cast<TypeTrisChanges>(1u << niveau); }
using TSurTriEvent = std::function<void(QWidget* Sender, TypeTrisChanges TrisChanges)>;

// A sort cursor: its picture ("TriCurseur", drawn in the colour set "Olive" and recoloured to
// the list's skin) and its caption on the strip's colour, top 1, as high as the strip less 2.
class TCurseurTri : public TZoKPanel {
 public:
  TCurseurTri(TBVSkinListe* liste, int niveau);
  const int Niveau;
  static constexpr int Ecart = 3;  // between picture and caption
  const QImage& Image() const { return Dessin; }
  // The picture again from its loaded form, recoloured to the list's skin.
  void Recolorer();

  // The column number sorted (0 or less: none); the column it must not take while both
  // cursors are checked or swapped (0: none).
  int Colonne() const { return NumeroColonne; }
  int ColonneExclue = 0;
  void Placer();
  void SetColonne(int n);
  void SetColonneNommee(const std::string& nom);
  std::string GetLibelle() const;
  void SetLibelle(const std::string& texte);
  QLabel* LibelleCurseur() const { return Libelle; }
  bool EnGlissement() const { return Glissement; }

  // The mouse on the picture (surLibelle: on the caption), in the pressed control's x.
  void Presser(int x, bool surLibelle);
  void Deplacer(int x);
  void Relacher(int x);
  void DoubleCliquer();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The wanted left of the picture's centre on the strip, kept inside it (scrolling the list
  // at either edge while moving).
  int CentreBorne(int x, bool defiler, bool relache);
  TBVSkinListe* Liste;
  QImage Origine, Dessin;
  QLabel* Libelle;
  int NumeroColonne = 0;
  int LargeurImage = 0, HauteurImage = 0;
  bool Glissement = false;
  int Prise = 0;
};

}  // namespace brevanor
