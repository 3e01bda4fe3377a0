/*
 * Describes the form letter kind as constant data (fields, index, order classes) gathered in
 * GenreLettreType, which InitialiserLettresType registers. Two functions build the orders that
 * carry a whole record, creation and change; both go through CreerOrdreGenre with a class name
 * from ltOrdres and then copy the record into the order.
 */
#include "model/administration/LettresType.h"

#include <array>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TLt = TypeLettreType;

// Positions in ltChamps, used by the index, the creation list and the orders. Both lists must keep
// the same order: a field inserted in one alone would make ltEstDefaut point at another field.
enum : std::uint8_t {
  ltIdent, ltLibelle, ltCategorie, ltTypeDestinataire, ltNomDuFichier, ltDateCreation, ltFichierPresent,
  ltModifiable, ltEstDefaut
};
// Each row pairs the offset in the memory structure with the offset on the wire. The two differ,
// as Position exists only in memory. Wire offsets are written by hand and must leave room for the
// previous field: the date fills 304 to 311, so the first flag is at 312.
constexpr std::array ltChamps{
    ChampEntier("Ident", offsetof(TLt, Ident), 0),
    ChampTexte("Libelle", offsetof(TLt, Libelle), 4, 40),
    // The category and the recipient kind are stored in a byte each and published as signed
    // numbers; the three flags as Booleans, the creation date as a date and time.
    ChampEntierSigne("_Categorie", offsetof(TLt, Categorie), 45, 1),
    ChampEntierSigne("_TypeDestinataire", offsetof(TLt, TypeDestinataire), 46, 1),
    ChampTexte("NomDuFichier", offsetof(TLt, NomDuFichier), 47, 255),
    ChampDateHeure("DateCreation", offsetof(TLt, DateCreation), 304),
    ChampBooleen("FichierPresent", offsetof(TLt, FichierPresent), 312),
    ChampBooleen("Modifiable", offsetof(TLt, Modifiable), 313),
    ChampBooleen("EstDefaut", offsetof(TLt, EstDefaut), 314),
};
// Form letters in label order (two letters may share a label).
constexpr std::array<std::uint8_t, 1> ltCle3{ltLibelle};
constexpr std::array ltIndex{TIndexGenre{3, ltCle3, false}};
// Every field except Ident.
constexpr std::array<std::uint8_t, 8> ltCreation{ltLibelle,      ltCategorie,      ltTypeDestinataire, ltNomDuFichier,
                                                 ltDateCreation, ltFichierPresent, ltModifiable,       ltEstDefaut};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> ltC{ltChamps};
// A field change names its field twice, by position in ltChamps and by name; both must designate
// the same one. The array form also names the order for a single record.
constinit const TClasseOrdreGenre ltOrdres[] = {
    {"TOrdreCreerLettresTypeParDefaut", &GenreLettreType, ltC, F::ParDefaut},
    {"TOrdreCreerLettreTypeSurModele", &GenreLettreType, ltC, F::CreerSurModele},
    {"TOrdreCreerLettreType", &GenreLettreType, ltC, F::Creer, -1, nullptr, nullptr, ltCreation},
    {"TOrdreSupprimerLettreType", &GenreLettreType, ltC, F::Supprimer},
    {"TOrdreModifierLibelleLettreType", &GenreLettreType, ltC, F::ModifierChamp, ltLibelle, "Libelle"},
    {"TOrdreModifierNomDuFichierLettreType", &GenreLettreType, ltC, F::ModifierChamp, ltNomDuFichier, "NomDuFichier"},
    {"TOrdreModifierFichierPresentLettreType", &GenreLettreType, ltC, F::ModifierChamp, ltFichierPresent,
     "FichierPresent"},
    {"TOrdreModifierEstDefautLettreType", &GenreLettreType, ltC, F::ModifierChamp, ltEstDefaut, "EstDefaut"},
    {"TOrdreModifierEstDefautTableauLettresType", &GenreLettreType, ltC, F::ModifierChampTableau, ltEstDefaut,
     "EstDefaut", "TOrdreModifierEstDefautLettreType"},
    {"TOrdreModifierLettreTypeSurModele", &GenreLettreType, ltC, F::ModifierSurModele},
};

// Keeps the concrete order type, through which Modele is reached, and passes null on. The bytes
// are copied, so the caller's record need not outlive the call; this requires a record without
// pointers to other storage.
template <typename T>
T* ltAvecModele(T* o, const TypeLettreType& modele) {
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

}  // namespace

// The memory size follows the structure, while the wire size is a fixed constant: a new field has
// to be fitted into the wire layout by hand.
constinit const TGenreTable GenreLettreType{
    .Nom = "LETTRETYPE",
    .ClasseTable = "TNetLettreType",
    .Module = ModuleLettreType,
    .TailleMemoire = sizeof(TLt),
    .TailleReseau = TailleReseauLettreType,
    .Champs = ltChamps,
    .Index = ltIndex,
    .Feminin = true,
    .Fusion = FusionGenre::Aucune,
    .Ordres = ltOrdres,
};

TNetGenre* TableLettreType(TNetBase* base) { return TableDuGenre(base, GenreLettreType.Nom); }

TOrdreDBReseauModal* CreerOrdreCreerLettreTypeSurModele(TNetGenre* table, const TypeLettreType& modele,
                                                        std::uint8_t mode) {
  if (table == nullptr) return nullptr;
  return ltAvecModele(
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreLettreType, "TOrdreCreerLettreTypeSurModele", table, mode)),
      modele);
}

TOrdreDBReseauModal* CreerOrdreModifierLettreTypeSurModele(TNetGenre* table, const TypeLettreType& modele,
                                                           std::uint8_t mode) {
  // No record number is passed, so the table must already be on the letter to change.
  if (table == nullptr) return nullptr;
  return ltAvecModele(dynamic_cast<TOrdreGenreUnitaire*>(
                          CreerOrdreGenre(GenreLettreType, "TOrdreModifierLettreTypeSurModele", table, mode)),
                      modele);
}

void InitialiserLettresType() { (void)EnregistrerGenre(GenreLettreType); }

}  // namespace brevanor
