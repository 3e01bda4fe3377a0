// The kinds of establishment: the kind's declaration with its three protected defaults (the
// empty kind first), its deletion that moves the establishments of the kind to the empty kind
// in the deletion's own mode (a cascade row), its accessors and procedures.
#include "model/establishment/GenresEtablissement.h"

#include <array>
#include <cstddef>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"

namespace brevanor {

namespace {

using TGe = TypeGenreEtablissement;

// Ranks of the fields in geChamps (geIdent 0, geLibelle 1), used wherever a field is named by
// number below; reordering one list without the other would make the key and the protection point
// at the wrong field.
enum : std::uint8_t { geIdent, geLibelle };
constexpr std::array geChamps{
    ChampEntier("Ident", offsetof(TGe, Ident), 0),
    ChampTexte("Libelle", offsetof(TGe, Libelle), 4, LongueurLibelleGenreEtablissement),
};
constexpr std::array<std::uint8_t, 1> geCle3{geLibelle};
constexpr std::array geIndex{TIndexGenre{3, geCle3, true}};
// The empty kind (no key: an empty text), then the two translated ones.
constexpr std::array<const char*, 3> geParDefaut{"", "WinGenreEtablissementCollege", "WinGenreEtablissementLycee"};
constexpr std::array geDump{TElementDump{"Libelle = '%s';", geLibelle}};
// Unlike a cascade to zero, Vide gives the establishments the number of the empty kind, which is a
// real record. The order named here is the one ModifierGenreEtablissementTableauEtablissement also
// runs.
constexpr std::array geCascades{TCascadeGenre{"ETABLISSEMENT", "GenreEtablissement",
                                              "TOrdreModifierGenreEtablissementTableauEtablissement",
                                              ValeurCascade::Vide}};
constexpr std::array<const char*, 1> geChampsEtablissement{"GenreEtablissement"};
// The first row answers from the record's own protection, the second from the establishments whose
// GenreEtablissement field holds its number. GenreEtablissementProtege asks for both at once.
constexpr std::array geUtilisations{
    TUtilisationGenre{.Demande = UtilisationGenreEtablissementParDefaut, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = UtilisationGenreEtablissementParEtablissement, .Genre = "ETABLISSEMENT",
                      .Champs = geChampsEtablissement},
};

constexpr std::array<std::uint8_t, 1> geCreation{geLibelle};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> geC{geChamps};
// The class names are the lookup keys used by the procedures at the end, so they must match letter
// for letter. Only the creation row carries a field list, geCreation, whose first entry receives
// text slot 0.
constinit const TClasseOrdreGenre geOrdres[] = {
    {"TOrdreCreerGenresEtablissementParDefaut", &GenreGenreEtablissement, geC, F::ParDefaut},
    {"TOrdreCreerGenreEtablissementSurModele", &GenreGenreEtablissement, geC, F::CreerSurModele},
    {"TOrdreCreerGenreEtablissement", &GenreGenreEtablissement, geC, F::Creer, -1, nullptr, nullptr, geCreation},
    {"TOrdreSupprimerGenreEtablissement", &GenreGenreEtablissement, geC, F::Supprimer},
    {"TOrdreModifierLibelleGenreEtablissement", &GenreGenreEtablissement, geC, F::ModifierChamp, geLibelle, "Libelle"},
};

// Gives the table only when its cursor is there too, so that callers need a single null test
// before searching or reading. TableGenreEtablissement makes no such check.
TNetGenre* geTable(TNetBase* base) {
  TNetGenre* t = TableGenreEtablissement(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Mode 1 takes the plain execution and every other mode the creation one; a null order is passed
// on as it is.
bool geCreer(TOrdreDBReseauModal* o, std::uint8_t mode, TResultatParCode** resultat) {
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

}  // namespace

// ChampVide and ChampLibelle both name the label, so the default with the empty text in
// geParDefaut is also the record that stands for "no kind". Being constinit, the table is ready
// before any dynamic initialisation and can be registered at any time.
constinit const TGenreTable GenreGenreEtablissement{
    .Nom = "GENREETABLISSEMENT",
    .ClasseTable = "TNetGenreEtablissement",
    .Module = ModuleGenreEtablissement,
    .TailleMemoire = sizeof(TGe),
    .TailleReseau = TailleReseauGenreEtablissement,
    .Champs = geChamps,
    .Index = geIndex,
    .ParDefaut = geParDefaut,
    .ChampLibelle = geLibelle,
    .Dump = geDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = geOrdres,
    .DefautsALaCreation = true,
    .ChampVide = geLibelle,
    .Cascades = geCascades,
    .Utilisations = geUtilisations,
};

void InitialiserGenresEtablissement() { (void)EnregistrerGenre(GenreGenreEtablissement); }

TNetGenre* TableGenreEtablissement(TNetBase* base) { return TableDuGenre(base, GenreGenreEtablissement.Nom); }

// The search text is limited to LongueurLibelleGenreEtablissement and looked up in index 3, the
// label's. On success the table is left positioned on the record found; 0 from the search means no
// such label.
bool ChercherGenreEtablissementParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = geTable(base);
  if (t == nullptr) return false;
  TGe cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleGenreEtablissement, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// The number is looked up on each call rather than kept; 0 means that it could not be had, for
// instance because the table has no cursor.
std::uint32_t NumeroGenreEtablissementVide(TNetBase* base) {
  TNetGenre* t = geTable(base);
  return t != nullptr ? NumeroVideGenre(t) : 0;
}

bool ChercherGenreEtablissementVide(TNetBase* base) {
  const std::uint32_t n = NumeroGenreEtablissementVide(base);
  // A number other than 0 proves that geTable gave a table a moment ago, which is why it is used
  // here without another null test.
  return n != 0 && geTable(base)->AllerA(n);
}

// Ident 0 is answered with 0 without a search, so a record can never be reached through a zero
// identifier.
std::uint32_t NumeroDeGenreEtablissement(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = geTable(base);
  std::uint32_t numero = 0;
  return t != nullptr && ident != 0 && t->NumeroDIdent(ident, numero) ? numero : 0;
}

std::uint32_t IdentDeGenreEtablissement(TNetBase* base, std::uint32_t numero) {
  std::uint32_t ident = 0;
  return LireNombreChampGenre(geTable(base), numero, "Ident", ident) ? ident : 0;
}

// The tests run in order: table, number, existence, then the read into a local copy, and the
// protection is judged on that copy. The table's current record is not moved by a call to AllerA
// here, unlike in the search functions.
bool EstGenreEtablissementParDefaut(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = geTable(base);
  TGe g;
  return t != nullptr && numero != 0 && t->Existe(numero) && TypeQo::LireArticle(t->Curseur(), numero, &g) &&
         EstArticleProtege(t, &g);
}

std::uint32_t UtilisationGenreEtablissement(TNetBase* base, std::uint32_t numero, std::uint32_t demandes) {
  return UtilisationsGenre(TableGenreEtablissement(base), numero, demandes);
}

// True as soon as one of the two flags comes back, so it covers more than the defaults. A default
// kind that no establishment uses is protected, and so is a created kind used by one
// establishment; a created kind that nobody uses gives 0 and is not.
bool GenreEtablissementProtege(TNetBase* base, std::uint32_t numero) {
  return UtilisationGenreEtablissement(base, numero,
                                       UtilisationGenreEtablissementParDefaut |
                                           UtilisationGenreEtablissementParEtablissement) != 0;
}

// This order goes through the plain execution in every mode, without the choice geCreer makes for
// single creations.
bool CreerGenresEtablissementParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(
      OrdreGenreDeBase(GenreGenreEtablissement, base, "TOrdreCreerGenresEtablissementParDefaut", mode), resultat);
}

bool CreerGenreEtablissement(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                             std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreGenreEtablissement, base, "TOrdreCreerGenreEtablissement", mode);
  if (o != nullptr) o->SetChaine(0, std::string(libelle));
  return geCreer(o, mode, resultat);
}

// Outside mode 1 the shared helper does the whole work. In mode 1 the order is built here, its
// model filled in and then executed directly.
bool CreerGenreEtablissementSurModele(TNetBase* base, const TypeGenreEtablissement& modele,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  if (mode != 1)
    return CreerSurModeleGenre(GenreGenreEtablissement, base, "TOrdreCreerGenreEtablissementSurModele", &modele,
                               resultat, mode);
  // The cast is needed because Modele belongs to TOrdreGenreCreation and not to the general order
  // type; a null result skips the filling.
  auto* o = dynamic_cast<TOrdreGenreCreation*>(
      OrdreGenreDeBase(GenreGenreEtablissement, base, "TOrdreCreerGenreEtablissementSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model is copied byte for byte into the order, which then no longer depends on the
    // caller's record. This holds only while TypeGenreEtablissement stays plain data: a pointer or
    // a string object in it would be copied without what it refers to.
    o->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerGenreEtablissement(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreGenreEtablissement, base, "TOrdreSupprimerGenreEtablissement", numero,
                                 resultat, mode, [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierLibelleGenreEtablissement(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreGenreEtablissement, base, "TOrdreModifierLibelleGenreEtablissement", numero,
                                 resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}

// The record changed is the establishment, so the order is taken from GenreEtablissement, the
// establishments' own kind, and not from GenreGenreEtablissement. The number of the new kind
// travels in cardinal slot 0.
bool ModifierGenreEtablissementEtablissement(TNetBase* base, std::uint32_t etablissement, std::uint32_t genre,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierGenreEtablissementEtablissement",
                                 etablissement, resultat, mode,
                                 [genre](TOrdreDBReseauModal* o) { o->SetCardinal(0, genre); });
}

// The same change for a list of establishments in one order: they all receive the same kind, set
// once in cardinal slot 0.
bool ModifierGenreEtablissementTableauEtablissement(TNetBase* base, const std::vector<std::uint32_t>& etablissements,
                                                    std::uint32_t genre, TResultatParCode** resultat,
                                                    std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreEtablissement, base, "TOrdreModifierGenreEtablissementTableauEtablissement",
                                 etablissements, resultat, mode,
                                 [genre](TOrdreDBReseauModal* o) { o->SetCardinal(0, genre); });
}

}  // namespace brevanor
