#pragma once
// The multi-calculation window without its form: the criteria grid (criteria 1, 2, 3, 5, 6, 7
// and 9 with their ranges, the edits of a start, an end or a step and the bound they move),
// the number of runs against the limit, the information panel over the grid and the standard
// values, the two options of its boxes, the result file's folder and name, the launch with its
// refusals (a forbidden character, an existing file not to be replaced, exclusive use refused),
// the series' follow-up (run number, criteria, time left) and its interruption. The series
// itself is reached through ILanceurMultiCalcul; questions go through the context's message
// hook.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "engine/search/MultiCalcul.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TContexteApplication;

// What the multi-calculation window asks of the application and of its current base.
class IApplicationMultiCalcul : public IApplicationCalcul {
 public:
  // The current base's file path; its sequence lasts one hour.
  virtual std::string CheminBaseCourante() = 0;
  virtual bool SequenceUneHeure() = 0;
  // The session value "Base RES": the folder of the result files (empty: none).
  virtual std::string DossierSessionResultats() = 0;
  virtual void DefinirDossierSessionResultats(const std::string& dossier) = 0;
  virtual bool FichierExiste(const std::string& chemin) = 0;
  // The eleven calculation options of the base, read and written through the options order
  // (false when refused).
  virtual TOptionsCalcul OptionsCalcul() = 0;
  virtual bool EcrireOptionsCalcul(const TOptionsCalcul& options) = 0;
  virtual bool DemiPensionActive() = 0;
  virtual bool MaximaDemiPension() = 0;
  // The debug option "multicalcul.limite_calculs".
  virtual std::uint32_t LimiteCalculs() = 0;
  // The save dialog of a result file from that folder with that name: the path chosen.
  virtual std::optional<std::string> ChoisirFichierResultat(const std::string& dossier, const std::string& nom) = 0;
};

// The series of the window's base.
class ILanceurMultiCalcul {
 public:
  virtual ~ILanceurMultiCalcul() = default;
  virtual TBilanMultiCalcul Lancer(const TEmplacementResultats& ou, TCriteresMultiCalcul& criteres,
                                   ISuiviMultiCalcul* suivi) = 0;
};

// A row of the criteria grid: the criterion, its name and reminder range, its values and the
// number of its values (0 when the end is below the start).
struct TLigneCritereFenetre {
  std::size_t Critere = 0;
  std::string Libelle, Bornes;
  std::int32_t Debut = 0, Fin = 0, Pas = 0, Courant = 0;
  std::int64_t Total = 0;
};
// The criteria the grid shows, in order.
inline constexpr std::array<std::size_t, 7> CriteresGrilleMultiCalcul = {1, 2, 3, 5, 6, 7, 9};
// The editable columns of the grid.
enum class TColonneCritere : std::uint8_t { Debut = 2, Fin = 3, Pas = 4 };

// The number of runs the ranges give: the product of (end - start) div step + 1, in floating
// point, stopped once it is not positive.
double NombreCalculsPrevus(const TCriteresMultiCalcul& criteres);
// The caption of that number against the limit: "????" negative, ">>>>" from 4,294,967,295.
std::string TexteNombreCalculs(double nombre);

class TModeleMultiCalcul : public TObjetInterfacable, public ISuiviMultiCalcul {
 public:
  TModeleMultiCalcul(TContexteApplication& contexte, IApplicationMultiCalcul& application, ILanceurMultiCalcul& lanceur);

  // Events of the form.
  void Creer();
  void Montrer();
  void Cacher();
  bool PeutFermer() const { return !EnCours; }
  void CliquerLancer();
  void CliquerAnnuler();
  void CliquerDefaut();
  void CliquerRevenirAuTexte();
  void CliquerSuperposition(bool coche);
  void CliquerLaisserDemiHeure(bool coche);
  void ChangerNomFichier(const std::string& texte);
  void ChoisirRepertoire();
  // An edit of the grid's row (0 to 6) in a column, validated: the text read as an integer.
  void ModifierCellule(std::size_t ligne, TColonneCritere colonne, const std::string& texte);
  std::vector<TLigneCritereFenetre> Lignes() const;

  // ISuiviMultiCalcul.
  bool EstInterrompu() override;
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void AfficherNumeroCalcul(std::uint32_t numero) override;
  void ActualiserCriteres() override;
  void AfficherTempsRestant(const std::string& texte) override;
  void Rafraichir() override;

  // What the form shows after a change during a run (set by the form).
  std::function<void()> SurAfficher;

  // The state the form shows.
  TLibellesModele Libelles;
  std::string Titre;
  bool InfoAffichee = true;
  bool AideEnfoncee = true;
  std::string TexteBtnDefault;
  std::string LabValTotal;
  TColor CouleurTotal = 0x000000;
  TJaugeModele Jauge1;
  std::string TempsEstime;
  bool BoutonLancerActif = false;
  std::string TexteBoutonAnnuler;
  bool BoutonSuperposition = false, LaisserDemiHeureStupide = false;
  std::string DemiPensionEtat, RepartitionEtat;
  bool DemiPensionEtatGras = false, RepartitionEtatGras = false;
  std::string GBFichierResultat, CheminRepertoire;
  std::string DossierFichier, NomFichier;  // FichierRes
  bool EnCours = false;
  bool DemandeInterruption = false;
  bool CriteresModifies = false;
  bool FocusLancer = false;
  bool Fermee = false;
  // The outcome of the last series.
  std::optional<TBilanMultiCalcul> Bilan;

 private:
  void Recompter();
  void Signaler();
  TCriteresMultiCalcul& Criteres();
  std::string DossierBase() const;

  TContexteApplication& Contexte;
  IApplicationMultiCalcul& Application;
  ILanceurMultiCalcul& Lanceur;
};

}  // namespace brevanor
