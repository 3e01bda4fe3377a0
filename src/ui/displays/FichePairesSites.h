#pragma once
// The list of the site pairs for the sites page of the school parameters: one row per ordered
// pair of distinct sites (models/PairesSites.h), its first site, its second site and the
// journey's duration when one is recorded, under bold centred column titles. The rows are
// read from the state that holds the table; the list shows nothing to edit.
#include <QWidget>

#include "ui/displays/models/PairesSites.h"

namespace brevanor {

class TBVSkinListe;
class TNetBase;
class TZoKCustomList;
struct TRect;

class TFichePairesSites : public QWidget {
 public:
  explicit TFichePairesSites(TEtatPairesSites& etat, QWidget* parent = nullptr);

  // Builds the pairs of the base again and shows them.
  void Actualiser(TNetBase* base);

  TBVSkinListe* ListePairesSites = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);

  TEtatPairesSites& Etat;
};

}  // namespace brevanor
