#pragma once
// The course hours lost to the current council session ("Heures de cours perdues"): the
// display "CNASS" of the councils work group's tab "CONS". One row per class (or class part)
// and hindered course with the time lost, total rows by the sort column, folded to the totals
// by the list's deployment button. It also gives the rows to the print of the courses not
// held. Its rules are models/BilanSession.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/BilanSession.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "print/lists/councils/CoursNonAssuresConseilsImp.h"
#include "ui/kit/displays/Composition.h"

class QLabel;

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;

class TFicheAffichageBilanSession : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheAffichageBilanSession(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheAffichageBilanSession() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // Nothing when unchanged; otherwise stored and, for a session, the rows rebuilt.
  void DefinirSession(std::uint32_t session);
  std::uint32_t Session() const { return SessionAffichee; }
  TBilanSession& Bilan() { return *Table; }
  // The list's sort column chosen, and the deployment button.
  void Trier();
  void BtnDeploiementClick();
  // The selected rows (from 1 among the listed ones).
  std::vector<std::uint32_t> LignesSelectionnees() const;
  // The selection's courses handed to the course displays and the course sheet.
  std::function<void(const std::vector<std::uint32_t>& cours)> SelectionnerCours;

  TBVSkinPanel* PanelAffichageBilanSession;
  QLabel* PanelMessageAffichageBilanSession;
  TBVSkinListe* ListeBilanSession;
  TBVSkinPanelTitre* TitreAffichageBilanSession;

 private:
  void DefinirColonnes();
  void Disposer();
  void Donner(const std::vector<std::uint32_t>& selection);
  void Peindre(const char* colonne, int ligne, TRect& rect);
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  IServicesSessionsConseil* Services;
  std::unique_ptr<TBilanSession> Table;
  std::uint32_t SessionAffichee = 0;
};

// The balance of the current session as the print of the courses not held reads it: the rows
// of the display while it is open, else of a table built for the print.
class TBilanSessionConseilsImp : public ISessionBilanConseilsImp {
 public:
  TBilanSessionConseilsImp(TNetBase* base, std::uint32_t session, const TBilanSession* bilan = nullptr);
  std::string NomSession() const override;
  double PremiereDateSession() const override;
  double DerniereDateSession() const override;
  std::string LibellePeriodeSession() const override;
  std::int32_t NombreLignesBilanSession() const override;
  TLigneBilanSessionImp LigneBilanSession(std::int32_t position) const override;

 private:
  TNetBase* Base;
  std::uint32_t Session;
  TBilanSession Propre;
  const TBilanSession* Bilan;
};

// The display's class ("TFicheAffichageBilanSession") over the base the source gives; over the
// program's main base; and their removal.
void EnregistrerFicheAffichageBilanSession(std::function<TNetBase*()> base);
void InstallerFicheBilanSession();
void RetirerFicheBilanSession();
// The open display, or nil.
TFicheAffichageBilanSession* FicheBilanSessionOuverte();

}  // namespace brevanor
