#pragma once
// The courses that hinder the current council session: the display "LISTE" of the councils
// work group's tab "CONS". Each placed course of the councils' participants falling in the
// session, listed once, with its day and time, duration, priority mark, teachers, subject and
// classes; a click on a priority cell switches the selected courses, the pencil of the
// priority column opens the quick priority dialog. Its rules are models/CoursGenantsListe.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/councils/models/CoursGenantsListe.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;

// The quick priority dialog's frame ("Saisie rapide des priorités"): four choices.
class TFicheChoixAffectationPrioriteCours : public TBVSkinFrame {
 public:
  explicit TFicheChoixAffectationPrioriteCours(QWidget* parent = nullptr);
  // The captions and the enabled choices for the number of selected rows; the first choice checked.
  void SetSelection(std::uint32_t selection);
  // The choice checked (0 all priority, 1 selected priority, 2 all not, 3 selected not).
  std::uint8_t Choix() const;
  TBVSkinRadioButton* BtnAffecterATousLesCours;
  TBVSkinRadioButton* BtnAffecterAuxCoursSelectionnes;
  TBVSkinRadioButton* BtnEnleverATousLesCours;
  TBVSkinRadioButton* BtnEnleverAuxCoursSelectionnes;
  static constexpr int Largeur = 380, Hauteur = 110;

  // The dialog, modal: true on "Valider" with (make priority, every course).
  static bool Executer(std::uint32_t selection, bool& prioritaire, bool& tous);
};

class TFicheAffichageCoursGenantSession : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheAffichageCoursGenantSession(TNetBase* base, IServicesSessionsConseil* services = nullptr,
                                    QWidget* parent = nullptr);
  ~TFicheAffichageCoursGenantSession() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TCoursGenantsSession& Lignes() { return Table; }
  std::uint32_t Session() const { return SessionAffichee; }
  // The course of a list row (0: a fixed row or none).
  std::uint32_t CoursDeLigne(int ligne) const;
  // The list's selection handed to the course sheet (under the waiting window for a big change).
  void SelectionChangee();
  // Sorting on the list's level-1 column.
  void Trier();
  // A click on the priority cell of a row, and the pencil.
  void ClicPriorite(int ligne);
  void BoutonModifierPrioritesClick();

  // The waiting window around a big selection change (the kit's unless set).
  std::function<void(const std::string& texte, const std::function<void()>& travail)> ExecuterAvecPatience;
  // The selection's courses handed to the course displays and the course sheet.
  std::function<void(const std::vector<std::uint32_t>& cours)> SelectionnerCours;
  // The quick priority dialog (TFicheChoixAffectationPrioriteCours::Executer unless set).
  std::function<bool(std::uint32_t selection, bool& prioritaire, bool& tous)> ChoisirPriorite;

  TBVSkinPanel* PanelFenetreCoursSession;
  QLabel* PanelMessageCoursSession;
  TBVSkinListe* ListeCoursSession;
  TBVSkinPanelTitre* TitreCoursSession;

 private:
  void DefinirColonnes();
  void Disposer();
  void Peindre(const char* colonne, int ligne, TRect& rect);
  std::string Texte(std::uint32_t cours, char colonne);
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  IServicesSessionsConseil* Services;
  TCoursGenantsSession Table;
  std::uint32_t SessionAffichee = 0;
  std::uint32_t SelectionPrecedente = 0;
  bool Entre = false;
};

// The display's class ("TFicheAffichageCoursGenantSession") over the base the source gives;
// over the program's main base; and their removal.
void EnregistrerFicheAffichageCoursGenantSession(std::function<TNetBase*()> base);
void InstallerFicheCoursGenantSession();
void RetirerFicheCoursGenantSession();

}  // namespace brevanor
