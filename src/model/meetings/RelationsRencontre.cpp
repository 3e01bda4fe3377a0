// The guardians of a meeting and the classes of a session, declared as link kinds.
#include "model/meetings/RelationsRencontre.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rencontreResponsableDescription{
    .Genre = &GenreRelationRencontreResponsable,
    .Nom = "RELATIONRENCONTRERESPONSABLE",
    .ClasseTable = "TNetRelationRencontreResponsable",
    .Module = ModuleRelationRencontreResponsable,
    .Premier = {"NumeroRencontre", "RENCONTRE", "Rencontre référencée inexistante", 53, "Rencontre = %d;",
                "NumeroRencontre incorrect pour le RelationRencontreResponsable "},
    .Second = {"NumeroResponsable", "RESPONSABLE", "Responsable référencé inexistant", 52, "Responsable = %d;",
               "NumeroResponsable incorrect pour le RelationRencontreResponsable "},
    .TexteSuppression = "Suppression du RelationRencontreResponsable",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationRencontreResponsable",
    .OrdreParDefaut = "TOrdreCreerRelationsRencontreResponsableParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationRencontreResponsableSurModele",
    .OrdreCreer = "TOrdreCreerRelationRencontreResponsable",
    .OrdreSupprimer = "TOrdreSupprimerRelationRencontreResponsable",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsRencontreResponsable",
    .ChangerSecond = {"TOrdreModifierResponsableRelationRencontreResponsable", "NumeroResponsable", 11},
};

constexpr TDescriptionLien classeSessionRencontreDescription{
    .Genre = &GenreRelationClasseSessionRencontre,
    .Nom = "RELATIONCLASSESESSIONRENCONTRE",
    .ClasseTable = "TNetRelationClasseSessionRencontre",
    .Module = ModuleRelationClasseSessionRencontre,
    .Premier = {"NumeroClasse", "CLASSE", "Classe référencée inexistante", 54, "PointeurClasse = %d;",
                "NumeroClasse incorrect pour le RelationClasseSessionRencontre "},
    .Second = {"NumeroSession", "SESSIONRENCONTRE", "SessionRencontre référencé inexistante", 40,
               "PointeurSessionRencontre = %d;", "NumeroSession incorrect pour le RelationClasseSessionRencontre "},
    .TexteSuppression = "Suppression du RelationClasseSessionRencontre",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationClasseSessionRencontre",
    .OrdreParDefaut = "TOrdreCreerRelationsClasseSessionRencontreParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationClasseSessionRencontreSurModele",
    .OrdreCreer = "TOrdreCreerRelationClasseSessionRencontre",
    .OrdreSupprimer = "TOrdreSupprimerRelationClasseSessionRencontre",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsClasseSessionRencontre",
};

}  // namespace

constinit const TGenreTable GenreRelationRencontreResponsable = TDeclarationLien<rencontreResponsableDescription>::Genre();
constinit const TGenreTable GenreRelationClasseSessionRencontre = TDeclarationLien<classeSessionRencontreDescription>::Genre();

void InitialiserRelationsRencontre() {
  (void)EnregistrerGenre(GenreRelationRencontreResponsable);
  (void)EnregistrerGenre(GenreRelationClasseSessionRencontre);
}

std::vector<std::uint32_t> ResponsablesDeRencontre(TNetBase* base, std::uint32_t rencontre) {
  return AutresBoutsDe(GenreRelationRencontreResponsable, base, CoteLien::Premier, rencontre);
}

std::vector<std::uint32_t> RencontresDeResponsable(TNetBase* base, std::uint32_t responsable) {
  return AutresBoutsDe(GenreRelationRencontreResponsable, base, CoteLien::Second, responsable);
}

std::vector<std::uint32_t> ClassesDeSessionRencontre(TNetBase* base, std::uint32_t session) {
  return AutresBoutsDe(GenreRelationClasseSessionRencontre, base, CoteLien::Second, session);
}

std::vector<std::uint32_t> SessionsRencontreDeClasse(TNetBase* base, std::uint32_t classe) {
  return AutresBoutsDe(GenreRelationClasseSessionRencontre, base, CoteLien::Premier, classe);
}

bool ClasseDansSessionRencontre(TNetBase* base, std::uint32_t classe, std::uint32_t session) {
  return NumeroLien(GenreRelationClasseSessionRencontre, base, classe, session) != 0;
}

}  // namespace brevanor
