#pragma once
// The meeting windows without their forms: the solver window runs the displacement solver on
// the meetings left in failure, shows its counts, pass and elapsed time, and saves a modified
// base every 30 minutes of search; the meetings calculation window runs the meetings
// scheduler on the current session and shows the meetings by state, the count to reclassify
// and the optimisation steps.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/models/OutilsModelesCalcul.h"
#include "engine/search/ResoluteurRencontres.h"

namespace brevanor {

class TContexteApplication;

// What the meeting windows ask of the application.
class IApplicationRencontres : public IApplicationCalcul {
 public:
  virtual void MasquerFicheRencontre() = 0;
  // The base's work session is open (it was modified), and the base is saved.
  virtual bool BaseModifiee() = 0;
  virtual void EnregistrerBase() = 0;
  virtual void TraiterMessagesEnAttente() = 0;
};

// The displacement solver of the meetings as the solver window drives it.
class ILanceurResoluteurRencontres {
 public:
  virtual ~ILanceurResoluteurRencontres() = default;
  virtual void Initialiser(IProgressionResoluteur* progression) = 0;
  virtual void Resoudre(std::int32_t largeur, IProgressionResoluteur* progression) = 0;
};

// The displacement solver of the meetings over the scheduler's meetings (and their failure
// analysers, when given): made with the window, it keeps the meetings still to resolve between
// two launches.
class TLanceurResoluteurRencontres : public ILanceurResoluteurRencontres {
 public:
  // Neither is owned; both outlive the launcher.
  TLanceurResoluteurRencontres(IRencontresResoluteur& rencontres, IAnalyseursEchecRencontres* analyseurs)
      : Resoluteur(rencontres, analyseurs) {}
  void Initialiser(IProgressionResoluteur* progression) override { Resoluteur.Initialiser(progression); }
  void Resoudre(std::int32_t largeur, IProgressionResoluteur* progression) override {
    Resoluteur.Resoudre(largeur, progression);
  }

 private:
  TResoluteurRencontre Resoluteur;
};

class TModeleResoluteurRencontres : public IProgressionResoluteur {
 public:
  TModeleResoluteurRencontres(TContexteApplication& contexte, IApplicationRencontres& application,
                              ILanceurResoluteurRencontres& resoluteur);

  // Events of the form. Creer gives the captions.
  void Creer();
  void Montrer();
  void CliquerLancer();
  void CliquerInterrompre();
  // The timer, every PeriodeMinuterie milliseconds.
  void SurMinuterie();
  bool PeutFermer() const { return !EnCours; }

  // What the solver reports.
  void Commencer(std::uint32_t aResoudre, std::uint32_t irreparables) override;
  void ElementTraite(std::uint8_t issue) override;
  void PasseSuivante() override;
  bool EstInterrompu() override;

  void AfficherEtatResolution();

  // The form repaints at once (the counts changed, the run starts with its timer); fired only
  // when set.
  std::function<void()> Repeindre;

  // The state the form shows.
  static constexpr std::uint32_t DelaiSauvegarde = 1800000;  // 30 minutes
  TLibellesModele Libelles;
  std::uint32_t PeriodeMinuterie = 1000;
  bool MinuterieActive = false;
  bool EnCours = false, DemandeInterruption = false, SauvegardeDue = false;
  std::uint64_t DebutCalcul = 0;
  std::uint32_t ProchaineSauvegarde = 0;
  std::int32_t NombreAResoudre = 0, NombreIrremediables = 0, NombreResolus = 0, NombreTraites = 0, Passe = 1;
  std::uint32_t CompteurMessages = 0;
  std::string Label1, Label2, LabelTemps, LabelPasse;
  bool Label1Visible = false, Label2Visible = false, LabelHelpSauvegardeVisible = false, LibellesJaugeVisibles = false;
  bool BtnLancerActif = true, BtnInterrompreActif = false, BtnFermerActif = true;
  std::int32_t PanelNbAResoudre = 0, PanelNbResolus = 0, PanelNbIrremediables = 0;
  TJaugeModele Jauge;

 private:
  TContexteApplication& Contexte;
  IApplicationRencontres& Application;
  ILanceurResoluteurRencontres& Resoluteur;
};

// A meeting as the calculation window counts it: its state (0 to 4), its two wish bytes, and
// whether it belongs to the current extraction.
struct TRencontreComptee {
  std::uint8_t Etat = 4, VoeuProfesseur = 0, VoeuFamille = 0;
  bool Extraite = false;
};
// A meeting is wanted unless one of its wishes is 3 or both are 0.
bool RencontreSouhaitee(const TRencontreComptee& r);

// What the scheduler's calculation reports to the calculation window.
class IProgressionCalculRencontres {
 public:
  virtual ~IProgressionCalculRencontres() = default;
  virtual bool EstInterrompu() = 0;
  // Codes of TModeleCalculRencontres (1 a meeting handled, 2 the meetings to reclassify
  // changed, 3 an optimisation step, 5 the end).
  virtual void SignalerProgression(std::uint8_t code) = 0;
  // A meeting placed, with its previous cost; asked only when the calculation reports each
  // meeting.
  virtual bool SignalerRencontrePlacee(std::uint32_t rencontre, std::int32_t coutPrecedent) = 0;
};

// The meetings scheduler as the calculation window drives it.
class ICalculateurRencontres {
 public:
  virtual ~ICalculateurRencontres() = default;
  virtual bool ArretAuPremierEchec() = 0;
  virtual void DefinirArretAuPremierEchec(bool arret) = 0;
  virtual std::int32_t NombreAReclasser() = 0;
  virtual void PourChaqueRencontreDeSession(const std::function<void(const TRencontreComptee&)>& visiteur) = 0;
  // The calculation on the current session, reporting to the window (no per-meeting reports).
  virtual void CalculerRencontres(IProgressionCalculRencontres& progression) = 0;
};

class IApplicationCalculRencontres : public IApplicationRencontres {
 public:
  // The base's meeting placement preference byte (bit 1 compact for teachers, 2 for parents).
  virtual std::uint8_t PreferencePlacementRencontres() = 0;
  virtual void ModifierPreferencePlacementRencontres(std::uint8_t preference) = 0;
  // The session's label and its date in the short date format.
  virtual std::string LibelleSession() = 0;
  virtual std::string DateSession() = 0;
  // The other task windows are disabled while the window shows, and enabled again.
  virtual void DesactiverAutresFenetres(bool desactiver) = 0;
  // A waiting window with that progress text (shown, text changed), and its end.
  virtual void AfficherAttente(const std::string& texte) = 0;
  virtual void MasquerAttente() = 0;
};

class TModeleCalculRencontres : public IProgressionCalculRencontres {
 public:
  // The scheduler's reports.
  enum : std::uint8_t {
    PCR_RencontreTraitee = 1,
    PCR_AReclasser = 2,
    PCR_Optimisation = 3,
    PCR_Fin = 5,
  };

  TModeleCalculRencontres(TContexteApplication& contexte, IApplicationCalculRencontres& application,
                          ICalculateurRencontres& calculateur);

  void Creer();
  void Montrer();
  void Masquer();
  void CliquerLancer();
  void CliquerAnnuler();
  void CliquerArretSurPremierEchec(bool coche);
  void CliquerCompacterPourProfs(bool coche) { Compacter(1, coche); }
  void CliquerCompacterPourParents(bool coche) { Compacter(2, coche); }
  bool PeutFermer() const { return !EnCours; }

  // What the scheduler's calculation asks of the window.
  bool EstInterrompu() override { return DemandeInterruption; }
  void SignalerProgression(std::uint8_t code) override;
  // This window never asks the calculation for it.
  bool SignalerRencontrePlacee(std::uint32_t, std::int32_t) override { return false; }

  void ActualiserCompteurs();
  void ModifierEnCours(bool enCours);

  // The form repaints at once (the counts refreshed, the count to reclassify changed, the
  // running state changed); fired only when set.
  std::function<void()> Repeindre;

  // The state the form shows.
  TLibellesModele Libelles;
  bool EnCours = false, DemandeInterruption = false, Visible = false;
  std::int32_t NombreExtraites = 0;
  // Per state: the count among the extracted meetings and in the whole session.
  std::array<std::array<std::int32_t, 2>, 5> CompteursParEtat{};
  TCompteursModele Compteurs;
  TJaugeModele Jauge;
  std::string LabelTitre, LabelAReclasser, TexteBoutonAnnuler;
  bool LabelAReclasserVert = false;
  bool CheckArretSur1erEchec = false, CheckCompacterPourProfs = false, CheckCompacterPourParents = false;
  bool BoutonLancerActif = true, CheckArretActif = true, GroupBoxCompacterActif = true;
  bool FenetreAttente = false;
  std::string TexteAttente;
  std::int32_t CompteurOptimisation = 0;
  std::uint64_t DernierAffichage = 0;

 private:
  void Compacter(std::uint8_t bit, bool coche);
  void FermerAttente();
  void RepeindreFenetre() const {
    if (Repeindre) Repeindre();
  }

  TContexteApplication& Contexte;
  IApplicationCalculRencontres& Application;
  ICalculateurRencontres& Calculateur;
};

}  // namespace brevanor
