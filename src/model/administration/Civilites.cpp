/*
 * Declares the CIVILITE table (a unique text key, five default labels, the references to move
 * before a deletion) and the functions that search, create and delete its records. A creation
 * copies a model into an order and runs it; a deletion hands the record's number to
 * ExecuterSurArticleGenre. The empty label has a role of its own: it comes first among the
 * defaults, and its record is the one the cascades put in place of a deleted civility.
 */
#include "model/administration/Civilites.h"

#include <array>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TCv = TypeCivilite;

// These values are positions in civChamps. The key, the dump, the creation parameters,
// ChampLibelle and ChampVide all rely on them, so a new field has to take the same place in both
// lists.
enum : std::uint8_t { civIdent, civLibelle };
constexpr std::array civChamps{
    ChampEntier("Ident", offsetof(TCv, Ident), 0),
    ChampTexte("Libelle", offsetof(TCv, Libelle), 4, 5),
};
constexpr std::array<std::uint8_t, 1> civCle3{civLibelle};
constexpr std::array civIndex{TIndexGenre{3, civCle3, true}};
constexpr std::array<std::uint8_t, 1> civCreation{civLibelle};
constexpr std::array civDump{TElementDump{"Libelle = '%s';", civLibelle}};
// The default civilities in their creation order: the empty one (the key that translates to
// nothing), then the four forms of address.
constexpr std::array<const char*, 5> civParDefaut{"", "WinCivilite/DefautM", "WinCivilite/DefautMlle",
                                                  "WinCivilite/DefautMme", "WinCivilite/DefautMEtMme"};
// Before a civility goes, every record that names it is moved to the empty civility, kind by
// kind (the teachers one by one, through their field order); a kind with the field but not the
// order refuses the deletion. The council presidents and participants join with their kinds.
constexpr std::array civCascades{
    TCascadeGenre{"PROFESSEUR", "NumeroCivilite", "TOrdreModifierCiviliteProfesseur", ValeurCascade::Vide},
    TCascadeGenre{"RESPONSABLE", "Civilite", "TOrdreModifierCiviliteTableauResponsables", ValeurCascade::Vide},
    TCascadeGenre{"RESPONSABLEGEP", "Civilite", "TOrdreModifierCiviliteTableauResponsablesGEP", ValeurCascade::Vide},
    TCascadeGenre{"AUTREPARTICIPANTCONSEIL", "Civilite", "TOrdreModifierCiviliteTableauAutresParticipantsConseil",
                  ValeurCascade::Vide},
    TCascadeGenre{"PRESIDENTCONSEIL", "Civilite", "TOrdreModifierCiviliteTableauPresidentsConseil",
                  ValeurCascade::Vide},
};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> civC{civChamps};
// The two single creations differ in their input: TOrdreCreerCivilite takes the label alone, as
// civCreation lists it, while TOrdreCreerCiviliteSurModele takes a whole record in Modele.
constinit const TClasseOrdreGenre civOrdres[] = {
    {"TOrdreCreerCivilitesParDefaut", &GenreCivilite, civC, F::ParDefaut},
    {"TOrdreCreerCiviliteSurModele", &GenreCivilite, civC, F::CreerSurModele},
    {"TOrdreCreerCivilite", &GenreCivilite, civC, F::Creer, -1, nullptr, nullptr, civCreation},
    {"TOrdreSupprimerCivilite", &GenreCivilite, civC, F::Supprimer},
    {"TOrdreModifierLibelleCivilite", &GenreCivilite, civC, F::ModifierChamp, civLibelle, "Libelle"},
};

// A table without a cursor is treated like a missing one, so the callers have a single null test
// to make before they search.
TNetGenre* civTable(TNetBase* base) {
  TNetGenre* t = TableCivilite(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

constinit const TGenreTable GenreCivilite{
    .Nom = "CIVILITE",
    .ClasseTable = "TNetCivilite",
    .Module = ModuleCivilite,
    .TailleMemoire = sizeof(TCv),
    .TailleReseau = TailleReseauCivilite,
    .Champs = civChamps,
    .Index = civIndex,
    .ParDefaut = civParDefaut,
    .ChampLibelle = civLibelle,
    .Feminin = true,
    .Dump = civDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = civOrdres,
    .DefautsALaCreation = true,
    .ChampVide = civLibelle,
    .Cascades = civCascades,
};

TNetGenre* TableCivilite(TNetBase* base) { return TableDuGenre(base, GenreCivilite.Nom); }

bool ChercherCiviliteParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = civTable(base);
  if (t == nullptr) return false;
  TCv cle;
  EcrireTexteCourt(&cle.Libelle, 5, libelle);
  // A label not found gives 0; AllerA is then not reached and the current record stays where it
  // was.
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::uint32_t CiviliteVide(TNetBase* base) {
  TNetGenre* t = civTable(base);
  return t != nullptr ? NumeroVideGenre(t) : 0;
}

TOrdreDBReseauModal* CreerOrdreCreerCiviliteSurModele(TNetGenre* table, const TypeCivilite& modele,
                                                      std::uint8_t mode) {
  if (table == nullptr) return nullptr;
  // The cast gives null both for a null order and for an order of another class, so Modele is
  // written only on an order that has it.
  auto* o = dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreCivilite, "TOrdreCreerCiviliteSurModele", table, mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

bool CreerCiviliteSurModele(TNetBase* base, const TypeCivilite& modele, TResultatParCode** resultat,
                            std::uint8_t mode) {
  // Cleared before the order is built, so that an error left from an earlier call cannot be taken
  // for this one's.
  if (resultat != nullptr) *resultat = nullptr;
  TOrdreDBReseauModal* o = CreerOrdreCreerCiviliteSurModele(civTable(base), modele, mode);
  // Checked only, a creation makes nothing to make current.
  return mode != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

bool SupprimerCivilite(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                       std::uint8_t mode) {
  // The forcer flag travels as parameter 0 of the order. The lambda holds its own copy of it and
  // is the only place where this deletion gets a parameter besides the record's number.
  return ExecuterSurArticleGenre(GenreCivilite, base, "TOrdreSupprimerCivilite", numero, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

void InitialiserCivilites() { (void)EnregistrerGenre(GenreCivilite); }

}  // namespace brevanor
