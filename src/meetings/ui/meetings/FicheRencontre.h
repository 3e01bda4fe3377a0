#pragma once
// The meeting card: a small floating window that sums up the selected meetings of the base
// (models/ContenuFicheRencontre.h): their number, their total length (with the day and start
// of a single placed meeting and its state's picture) and the subjects, teachers, students,
// guardians and rooms they involve, each with the number of selected meetings involving it.
// One card for the program; the meeting windows rebuild and show it, its close button or Escape
// hides it, a press elsewhere moves it.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TBVFlatBoutonImage;
class TNetBase;

class TFicheRencontre : public QWidget {
 public:
  explicit TFicheRencontre(QWidget* parent = nullptr);
  // The contents of the base read again; shown when asked or when it was visible.
  void Reconstruire(TNetBase* base, bool afficher);
  // What the card shows, line by line: the title, the duration label, then for each section
  // its header and its items ("text" and the count when drawn).
  struct TLigne {
    std::string Texte, Nombre;
    bool EnTete = false;
  };
  const std::vector<TLigne>& Lignes() const { return Contenu; }
  std::string Titre, Duree;
  const char* Image = nullptr;
  // The close button at the top right.
  TBVFlatBoutonImage* BoutonFermer;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::vector<TLigne> Contenu;
};

// The program's card (made the first time), and its removal.
TFicheRencontre& FicheRencontreProgramme();
bool FicheRencontreExisteProgramme();
void MasquerFicheRencontreProgramme();
void DetruireFicheRencontreProgramme();

}  // namespace brevanor
