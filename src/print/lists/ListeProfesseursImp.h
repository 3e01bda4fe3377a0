#pragma once
// The teacher list print: its dialog, its 33 printed columns (the texts of the on-screen
// teacher list, cut at their lengths), the half-day work mark and the councils cell, the
// captions of the family and councils columns, the columns it offers in the catalogue, and
// its rows in the print sort column's order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/resources/models/ColonnesProfesseurs.h"

namespace brevanor {

class TGenreListeProfesseurs;

inline constexpr std::size_t NombreColonnesListeProfesseurs = 33;
extern const std::array<TColonneListeRessource<TLigneColonnesProfesseurs>, NombreColonnesListeProfesseurs>
    ColonnesListeProfesseurs;
extern const TDeclarationListeRessource DeclarationListeProfesseurs;

// The captions the display gives the family and councils columns: the chosen family set's name
// and the selected council session's name (empty: none).
struct TEnTetesListeProfesseurs {
  std::string JeuFamilles;
  std::string SessionConseil;
};
// A header caption of the teacher list for a catalogue row: the family set's name (or
// "WinAffFamilleFamille"), the councils' short caption, two spaces and the session's first two
// characters (or "FicRessoTous"); nullopt for the other columns.
std::optional<std::string> TitreColonneListeProfesseurs(const TEnTetesListeProfesseurs& e, std::string_view identifiant,
                                                        const TLigneCatalogueColonne& ligne);

// The printable of the teacher list (owned by the report).
TImprimableListeRessources& CreerImprimableListeProfesseurs(TRapport& rapport, IListeParametrable& liste,
                                                            ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                            TEnTetesListeProfesseurs entetes);

// One row per teacher, in order.
std::vector<TLigneListeRessource> LignesListeProfesseurs(TNetBase* base, IServicesColonnesProfesseurs* services,
                                                         const std::vector<std::uint32_t>& professeurs);

// The half-board column offered and chosen exactly when the school has half-board; the
// service-hours maximum offered exactly when the service-distribution tab is shown.
void PreparerColonnesListeProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension,
                                      bool ongletRepartition);

// The teacher list dialog's contents over the teacher list kind.
class TContenuListeProfesseursImp : public IContenuListeRessource {
 public:
  TContenuListeProfesseursImp(TGenreListeProfesseurs& genre, IServicesColonnesImprimees& colonnes,
                              IServicesColonnesProfesseurs* services, std::array<std::uint32_t, 3> comptes,
                              bool demiPension, bool ongletRepartition, TEnTetesListeProfesseurs entetes)
      : Genre(genre), ServicesColonnes(colonnes), Services(services), ComptesAffichage(comptes),
        DemiPension(demiPension), OngletRepartition(ongletRepartition), EnTetes(std::move(entetes)) {}
  std::array<std::uint32_t, 3> Comptes() override { return ComptesAffichage; }
  void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) override;
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;

 private:
  TGenreListeProfesseurs& Genre;
  IServicesColonnesImprimees& ServicesColonnes;
  IServicesColonnesProfesseurs* Services;
  std::array<std::uint32_t, 3> ComptesAffichage;
  bool DemiPension, OngletRepartition;
  TEnTetesListeProfesseurs EnTetes;
};

}  // namespace brevanor
