// The teachers of forecast subject alignments, declared as a link kind whose first end refuses
// the no-teacher record.
#include "model/forecast/RelationsAlignementMatiere.h"

#include "model/courses/Professeurs.h"

namespace brevanor {

namespace {

bool ramProfesseurDesigne(TNetBase* base, std::uint32_t professeur) {
  return professeur != TAccesProfesseurs::NumeroVide(base);
}

constexpr TDescriptionLien ramDescription{
    .Genre = &GenreRelationAlignementMatiere,
    .Nom = "RELATIONALIGNEMENTMATIERE",
    .ClasseTable = "TNetRelationAlignementMatiere",
    .Module = ModuleRelationAlignementMatiere,
    .Feminin = true,
    .Premier = {"NumeroProfesseur", "PROFESSEUR", "Professeur référencé inexistant", 41, "Professeur = %d;",
                "NumeroProfesseur incorrect pour la RelationAlignementMatiere ", false, &ramProfesseurDesigne},
    .Second = {"NumeroAlignement", "ALIGNEMENTMATIEREPREVISIONNEL", "AlignementMatiere référencé inexistant", 32,
               "AlignementMatierePrevisionnel = %d;",
               "NumeroAlignementMatiere incorrect pour la RelationAlignementMatiere ", true, nullptr, true},
    .PaireSecondPremier = true,
    .TexteSuppression = "Suppression de la RelationAlignementMatiere",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationAlignementMatiere",
    .OrdreParDefaut = "TOrdreCreerRelationsAlignementMatiereParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationAlignementMatiereSurModele",
    .OrdreCreer = "TOrdreCreerRelationAlignementMatiere",
    .OrdreSupprimer = "TOrdreSupprimerRelationAlignementMatiere",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsAlignementMatiere",
    .ChangerPremier = {"TOrdreModifierProfesseurRelationAlignementMatiere", "NumeroProfesseur", 11},
};

}  // namespace

constinit const TGenreTable GenreRelationAlignementMatiere = TDeclarationLien<ramDescription>::Genre();

void InitialiserRelationsAlignementMatiere() { (void)EnregistrerGenre(GenreRelationAlignementMatiere); }

std::vector<std::uint32_t> RelationsAlignementMatiereDuProfesseur(TNetBase* base, std::uint32_t professeur) {
  return LiensDe(GenreRelationAlignementMatiere, base, CoteLien::Premier, professeur);
}

std::vector<std::uint32_t> RelationsAlignementMatiereDeAlignement(TNetBase* base, std::uint32_t alignement) {
  return LiensDe(GenreRelationAlignementMatiere, base, CoteLien::Second, alignement);
}

}  // namespace brevanor
