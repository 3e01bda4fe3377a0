#pragma once
// The two student displays beside a student list: the information sheet
// ("TFicheAffichageInfosEleve": a title and the pages of the identity and schooling, which hosts
// the student identity window, and of the guardians, which hosts the guardians of a student
// window; without student management the identity part alone, without pages) and the
// identity-only display ("TFicheAffichageIdentiteEleve"). Both follow the students' selection;
// neither holds student data: they host the panels the two windows lend them and pass the
// refreshes on. One program context serves both displays and both windows. The rules are
// models/AffichageInfosEleve.h.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/sheets/AffichagesFiches.h"
#include "ui/sheets/students/FicheIdentiteEleve.h"
#include "ui/sheets/students/ResponsablesEleve.h"

namespace brevanor {

class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;

// What both displays and the two windows they host read of the application.
class IContexteFichesEleves : public IContexteIdentiteEleve, public IContexteResponsablesEleve {
 public:
  // What both windows read, answered once: the base, the students of the students' selection
  // (the students its elements stand for, each once), the consultation mode.
  TNetBase* Base() override = 0;
  std::vector<std::uint32_t> ElevesSelectionnes() override = 0;
  bool ModeConsultation() override = 0;
  // The base's preference of managing students.
  virtual bool GestionEleves() = 0;
  // The genre of the current display, and whether something is selected in it.
  virtual std::uint8_t GenreAffichage() = 0;
  virtual bool SelectionAffichage() = 0;
  // The kind of the work group of a display that belongs to none (the current one's).
  virtual std::uint8_t TypeGroupe() { return 0; }
  // The meeting sessions' message key (none, none selected), empty when a session is selected.
  virtual std::string MessageAucuneSession();
};

// The context over the running application, found through the kit while it runs: its current
// base, the students' genre selection read through the students' list, the kit's consultation
// mode, the base's student management, the current display's genre and selection, the work group
// of the current display, the features it gives and the main window's buttons.
class TContexteFichesElevesKit : public IContexteFichesEleves {
 public:
  TNetBase* Base() override;
  std::vector<std::uint32_t> ElevesSelectionnes() override;
  bool ModeConsultation() override;
  bool GestionEleves() override;
  std::uint8_t GenreAffichage() override;
  bool SelectionAffichage() override;
  std::uint8_t TypeGroupe() override;
  bool GestionCourrier() override;
  void CliquerBoutonPrincipal(const std::string& nom) override;
  void ActualiserListe(bool notifier) override;
};

// What both displays share: the main panel "PanelInfosEleve" holding the title, the context and
// the kind of the display's work group.
class TFicheAffichageEleve : public TFicheAffichagePersonne {
 public:
  TFicheAffichageEleve(IContexteFichesEleves& contexte, QWidget* parent);
  ~TFicheAffichageEleve() override;
  TZoKPanel* PanelInfosEleve = nullptr;  // the main panel
  TZoKPanel* PanelIdentiteEleve = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  std::uint8_t TypeGroupeAffichage();
  IContexteFichesEleves& Contexte;
};

class TFicheAffichageInfosEleve : public TFicheAffichageEleve {
 public:
  explicit TFicheAffichageInfosEleve(IContexteFichesEleves& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleve() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Heberger(QWidget* parent) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The sheet shown (the message hidden) or the message alone.
  void AfficherFiche(bool visible);
  void OngletInfosEleveChange();

  TBVbsSkinPageControl* OngletInfosEleve = nullptr;
  TBVbsSkinTabSheet *TabIdentite = nullptr, *TabResponsable = nullptr;
  TZoKPanel *PanelResponsable = nullptr, *PanelMessage = nullptr;

 protected:
  void DisposerCorps(const QRect& zone) override;

 private:
  void FormCreate();
  bool Gestion = true;  // the students managed when the sheet was last shown
};

class TFicheAffichageIdentiteEleve : public TFicheAffichageEleve {
 public:
  explicit TFicheAffichageIdentiteEleve(IContexteFichesEleves& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageIdentiteEleve() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

 protected:
  void DisposerCorps(const QRect& zone) override;
};

// Registers both displays' builders over the context (not owned); taken out again by
// RetirerAffichagesInfosEleve.
void EnregistrerAffichagesInfosEleve(IContexteFichesEleves& contexte);
void RetirerAffichagesInfosEleve();
// The program's registration over the running application, and its end.
void DemarrerAffichagesInfosEleve();
void ArreterAffichagesInfosEleve();

}  // namespace brevanor
