#pragma once
// The student school-year frame without its window: a copy of the student's record and of his
// options of the edited year kind (rank → subject), the modified flag of the record copy (the
// options are told apart by the difference given back), the Validate state, the lists of the
// training, regime, exit regime and status choices with their items, the rows the feature
// settings and the year kind show, and one method per edit. The frame sends no order: the
// dialog's orders (EnvoisAnneeEleve) store the options' difference and the record copy in the
// dialog's transaction, rolled back whole on the first refusal.
#include <cstdint>
#include <map>
#include <string>

#include "model/courses/Eleves.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// A student's options of a year kind: rank (1 to 12) → subject.
using TOptionsEleve = std::map<std::int32_t, std::uint32_t>;

// What the options became: changed ranks (the new subject), added ranks, removed ranks (the
// old subject).
struct TChangementsOptions {
  TOptionsEleve Changees, Ajoutees, Supprimees;
  bool Vide() const { return Changees.empty() && Ajoutees.empty() && Supprimees.empty(); }
};
TChangementsOptions DifferenceOptions(const TOptionsEleve& donnees, const TOptionsEleve& editees);

// The rows shown, for the feature settings and the year kind.
struct TLignesAnneeEleve {
  bool Classe = false, Redoublant = false, Transport = false, Regime = false, RegimeSortie = false, Dates = false,
       Statut = false;
};
struct TReglagesAnneeEleve {
  bool GestionAnneePrecedente = false, GestionTransportScolaire = false, GestionPermanence = false,
       GestionScolarite = false, GestionStatutEleve = false;
};
TLignesAnneeEleve LignesAnneeEleve(const TReglagesAnneeEleve& reglages, std::uint8_t genreAnnee);

// The options list's column widths ("1", "2", "3") for display font sizes 1 to 7.
struct TLargeursOptions {
  int Rang = 0, Code = 0, Libelle = 0;
};
TLargeursOptions LargeursColonnesOptions(int taillePolice);

// The lists of the frame: the training list (an empty item for none, then the MEF long labels)
// and the status list ("Aucun statut", then the statuses' labels), each item with its number.
TListeGenre ListeFormationsEleve(TNetBase* base);
int ItemFormation(const TListeGenre& liste, std::uint32_t mef);

class TModeleAnneeEleve {
 public:
  static constexpr std::int32_t NombreOptionsParDefaut = 12;
  static constexpr std::size_t LongueurClasse = LongueurNomClasseEleve;
  explicit TModeleAnneeEleve(TNetBase* base);

  // The student's record and options copied, the year kind and the number of option rows kept,
  // the lists filled, the flag cleared. False when the student does not exist.
  bool Charger(std::uint32_t eleve, const TOptionsEleve& options, std::uint8_t genreAnnee,
               std::int32_t nombreOptions = NombreOptionsParDefaut);

  std::uint32_t NumeroEleve = 0;
  TypeEleve Eleve;
  std::uint8_t AnneeEdition = 0;
  std::int32_t NombreOptions = NombreOptionsParDefaut;
  TOptionsEleve Options;
  bool Modifie = false;
  TEtatValidation Validation;

  TypeInfosScolarite& Annee() { return Eleve.InfosScolarite[AnneeEdition]; }
  const TypeInfosScolarite& Annee() const { return Eleve.InfosScolarite[AnneeEdition]; }

  // The lists and the items of the stored values: the training (item 0 for none), the regime
  // and exit regime (-1, no item, for 0), the status (by its label: the first item of that
  // text, item 0 for none).
  TListeGenre Formations, Regimes, RegimesSortie, Statuts;
  void RemplirListes();
  int ItemFormation() const;
  int ItemRegime() const;
  int ItemRegimeSortie() const;
  int ItemStatut() const;
  // An item chosen: the value, the flag when it differs, Validate enabled in every case.
  void ChoisirFormation(int item);
  void ChoisirRegime(int item);
  void ChoisirRegimeSortie(int item);
  void ChoisirStatut(int item);
  // A record chosen in the reference-list editor: when it differs, the value and the flag,
  // Validate enabled; the lists filled again in every case.
  enum class Reference : std::uint8_t { Formation, Regime, RegimeSortie, Statut };
  void ChoisirReference(Reference genre, std::uint32_t numero);
  // The check boxes.
  void ChoisirRedoublant(bool redoublant);
  void ChoisirTransport(bool adhesion);
  // The dates: stored when they differ (true then); Delete gives 0 and marks in every case.
  bool SaisirDateDebut(double date);
  bool SaisirDateFin(double date);
  void EffacerDateDebut();
  void EffacerDateFin();
  // The class of the year typed: the flag when it differs, stored (16 characters), Validate.
  void SaisirClasse(const std::string& texte);

  // The options.
  std::uint32_t OptionDuRang(std::int32_t rang) const;
  void SupprimerOption(std::int32_t rang);
  void AffecterOption(std::int32_t rang, std::uint32_t matiere);
  // The modification gesture on a row: Validate enabled, whatever is chosen afterwards.
  void SignalerModificationOptions() { Validation.SignalerChangement(); }
  // A subject chosen for rank r: the empty subject article removes the rank's option, another
  // subject becomes it.
  void ChoisirMatiereOption(std::int32_t rang, std::uint32_t matiere);

  // What the options became since the loading.
  TChangementsOptions Lire() const { return DifferenceOptions(OptionsInitiales, Options); }

  // "Année en cours de %s" / "Année précédente de %s" with the first word of the first name, a
  // blank and the name ("Année en cours" / "Année précédente" when it is empty); empty for
  // another kind.
  std::string Titre() const;

 private:
  void Choisir(std::uint32_t& valeur, std::uint32_t nouvelle);
  TNetBase* Base;
  TOptionsEleve OptionsInitiales;
};

// The orders that store the dialog's result, in this order: the removed options' links deleted
// together, the changed options' links given their new subject, the added options created (so
// a subject moved from a rank to another is accepted), then the record copy when it was
// modified. Run in one transaction by the dialog.
TEnvoisCadre EnvoisAnneeEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee, const TypeEleve& copie,
                              bool modifie, const TChangementsOptions& changements);

}  // namespace brevanor
