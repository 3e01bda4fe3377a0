// The SMS types: the kind's declaration, its example type for an empty table, its creation
// that keeps category 2, its deletion that leaves the sent SMS without type, its accessors and
// procedures.
#include "model/establishment/SMSTypes.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TSt = TypeSMSType;

// The enumerators are positions in smstChamps, and smstCle3, the dump and the orders refer to
// fields through them. Both lists must keep the same order; a field added to one needs its place
// in the other.
enum : std::uint8_t { smstIdent, smstGenre, smstCategorie, smstLibelle, smstTexte, smstEstDefaut };
// The number after each offsetof is a second, packed layout where a text takes its maximum length
// plus one byte: Libelle starts at 6, so Texte starts at 6 + 20 + 1 = 27 and EstDefaut at 27 + 160
// + 1 = 188. The last field ends at 189, within the 192 of TailleReseauSMSType.
constexpr std::array smstChamps{
    ChampEntier("Ident", offsetof(TSt, Ident), 0),
    // Named as the creation publishes them.
    ChampEntier("_GenreDestinataire", offsetof(TSt, GenreDestinataire), 4, 1),
    ChampEntier("_Categorie", offsetof(TSt, Categorie), 5, 1),
    ChampTexte("Libelle", offsetof(TSt, Libelle), 6, LongueurLibelleSMSType),
    ChampTexte("Texte", offsetof(TSt, Texte), 27, LongueurTexteSMSType),
    ChampEntier("EstDefaut", offsetof(TSt, EstDefaut), 188, 1),
};
// 3: recipient kind, category, label (case ignored), unique.
constexpr std::array<std::uint8_t, 3> smstCle3{smstGenre, smstCategorie, smstLibelle};
// ChercherSMSType passes this same index number 3 to ChercherCle, so the number and the key fields
// must change together.
constexpr std::array smstIndex{TIndexGenre{3, smstCle3, true}};

// The category value is ignored: a record with another category than 2 would also be dumped as
// "Divers".
std::string smstTexteCategorie(std::uint32_t) { return "Divers"; }
constexpr std::array smstDump{
    TElementDump{.Format = "GenreDestinataire = '%s';", .Champ = smstGenre, .Texte = &NomGenreDestinataireSMS},
    TElementDump{.Format = "Categorie = '%s';", .Champ = smstCategorie, .Texte = &smstTexteCategorie},
    TElementDump{"Libelle = '%s';", smstLibelle},
    TElementDump{"Texte = '%s';", smstTexte},
    TElementDump{.Format = "EstDefaut = '%s';", .Champ = smstEstDefaut, .Texte = &BooleenEnChaine},
};
// The sent SMS of a deleted type keep existing without type.
constexpr std::array smstCascades{
    TCascadeGenre{"SMS", "SMSType", "TOrdreModifierSMSTypeTableauSMS", ValeurCascade::Zero},
};

// Gives null for a table without cursor as well, so that callers test one pointer before handing
// t->Curseur() to TypeQo.
TNetGenre* smstTable(TNetBase* base) {
  TNetGenre* t = TableSMSType(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// An empty table gets the example type for the teachers: its label the translation of
// "WinSMSTypeExemple", its text the teacher's civility and name tag between guillemets, a line
// break and the translation of "WinSMSTypeExempleTexte"; a table holding a type gets nothing.
TResultat* smstCreerParDefaut(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  // Null is also what this handler returns on success, so an order run on a table that already
  // holds a type ends without error and creates nothing.
  if (t == nullptr || t->Curseur() == nullptr || t->NombreArticles() != 0) return nullptr;
  std::string libelle, balise, texte;
  TraduireCle("WinSMSTypeExemple", libelle);
  TraduireCle("RubriqueCourrierZOKBaliseCivNomProf", balise);
  TraduireCle("WinSMSTypeExempleTexte", texte);
  // Position and Ident stay 0 and EstDefaut stays 0: the example type is not flagged as default.
  TSt s;
  s.GenreDestinataire = DestinataireSMSProfesseur;
  s.Categorie = CategorieSMSTypeDivers;
  EcrireTexteCourt(&s.Libelle, LongueurLibelleSMSType, libelle);
  EcrireTexteCourt(&s.Texte, LongueurTexteSMSType, "«" + balise + "»\r\n" + texte);
  auto* creation = dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreSMSType, "TOrdreCreerSMSTypeSurModele", t, o->GetMode()));
  if (creation == nullptr) return nullptr;
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&s);
  // The model is the raw bytes of the record, sizeof(TSt) of them, the same size GenreSMSType
  // declares as TailleMemoire. This holds only while TypeSMSType owns no memory outside itself; a
  // std::string member would break it.
  creation->Modele.assign(octets, octets + sizeof s);
  TResultatParCode* r = nullptr;
  // True means the creation succeeded and there is nothing to report; otherwise its error becomes
  // the result of this order.
  if (ExecuterOrdreGenre(creation, &r)) return nullptr;
  return r;
}

// The category carried by the order is not kept: every type created has category 2.
TResultat* smstCreer(TOrdreDBReseauModal* o) {
  // Parameter 1 is the category because smstCategorie is second in smstCreation. It must be
  // overwritten before TraiterSelonForme reads the parameters: an order sent with category 5 then
  // creates a type whose key is (kind, 2, label).
  o->SetCardinal(1, CategorieSMSTypeDivers);
  // The static_cast relies on this handler being attached only to the row of form F::Creer below.
  return static_cast<TOrdreGenreCreation*>(o)->TraiterSelonForme();
}

// The order of this list gives the parameter numbers: 0 kind, 1 category, 2 label. CreerSMSType
// and smstCreer use these numbers directly, so reordering the list means changing both.
constexpr std::array<std::uint8_t, 3> smstCreation{smstGenre, smstCategorie, smstLibelle};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> smstC{smstChamps};
// Orders are found by the name in the first column, which the procedures below repeat as text; the
// compiler does not notice a name changed on one side only. The last column replaces the standard
// handling of the form, and the rows without it rely on the form alone.
constinit const TClasseOrdreGenre smstOrdres[] = {
    {"TOrdreCreerSMSTypeParDefaut", &GenreSMSType, smstC, F::ParDefaut, -1, nullptr, nullptr, {}, &smstCreerParDefaut},
    {"TOrdreCreerSMSTypeSurModele", &GenreSMSType, smstC, F::CreerSurModele},
    {"TOrdreCreerSMSType", &GenreSMSType, smstC, F::Creer, -1, nullptr, nullptr, smstCreation, &smstCreer},
    {"TOrdreSupprimerSMSType", &GenreSMSType, smstC, F::Supprimer},
    {"TOrdreModifierLibelleSMSType", &GenreSMSType, smstC, F::ModifierChamp, smstLibelle, "Libelle"},
    {"TOrdreModifierTexteSMSType", &GenreSMSType, smstC, F::ModifierChamp, smstTexte, "Texte"},
    {"TOrdreModifierEstDefautSMSType", &GenreSMSType, smstC, F::ModifierChamp, smstEstDefaut, "EstDefaut"},
    {"TOrdreModifierEstDefautTableauSMSType", &GenreSMSType, smstC, F::ModifierChampTableau, smstEstDefaut,
     "EstDefaut", "TOrdreModifierEstDefautSMSType"},
};

}  // namespace

// This table and smstOrdres point to each other, which the extern declaration in the header
// allows. As constinit data it is complete before any dynamic initialisation, so registration
// can't meet it half built.
constinit const TGenreTable GenreSMSType{
    .Nom = "SMSTYPE",
    .ClasseTable = "TNetSMSType",
    .Module = ModuleSMSType,
    .TailleMemoire = sizeof(TSt),
    .TailleReseau = TailleReseauSMSType,
    .Champs = smstChamps,
    .Index = smstIndex,
    .ChampLibelle = smstLibelle,
    .Dump = smstDump,
    .Fusion = FusionGenre::Aucune,
    .Ordres = smstOrdres,
    .DefautsALaCreation = true,
    .Cascades = smstCascades,
};

void InitialiserSMSTypes() { (void)EnregistrerGenre(GenreSMSType); }

TNetGenre* TableSMSType(TNetBase* base) { return TableDuGenre(base, GenreSMSType.Nom); }

// The names follow the values of the DestinataireSMS enumeration, 0 to 2. The dump of the types
// uses this function too, so a changed name also changes the dumps.
std::string NomGenreDestinataireSMS(std::uint32_t genre) {
  constexpr std::array<const char*, 3> noms{"Professeur", "Responsable", "Eleve"};
  return genre < noms.size() ? noms[genre] : std::string();
}

bool ExisteSMSType(TNetBase* base, std::uint32_t numero) { return ExisteDansGenre(base, GenreSMSType.Nom, numero); }

TypeSMSType LireSMSType(TNetBase* base, std::uint32_t numero) {
  TSt s;
  TNetGenre* t = smstTable(base);
  // The number is checked before the read, 0 being no record. A failure returns a fresh TSt rather
  // than s, so nothing a failed read may have written reaches the caller.
  if (t == nullptr || numero == 0 || !t->Existe(numero) || !TypeQo::LireArticle(t->Curseur(), numero, &s)) return TSt{};
  return s;
}

// A missing type needs no test here: LireSMSType then gives an empty record, whose label is empty.
std::string LibelleSMSType(TNetBase* base, std::uint32_t numero) {
  const TSt s = LireSMSType(base, numero);
  return LireTexteCourt(&s.Libelle);
}

std::uint32_t NombreSMSTypes(TNetBase* base) {
  TNetGenre* t = smstTable(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

std::vector<std::uint32_t> SMSTypesDuGenreEtCategorie(TNetBase* base, std::uint8_t genre, std::uint8_t categorie) {
  std::vector<std::uint32_t> types;
  TNetGenre* t = smstTable(base);
  // Index 0 gives the record order promised by the header. Each record is read and filtered, so
  // the cost grows with the whole table and not with the number of matches.
  for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TSt s;
    if (TypeQo::LireArticle(t->Curseur(), n, &s) && s.GenreDestinataire == genre && s.Categorie == categorie)
      types.push_back(n);
  }
  return types;
}

bool ChercherSMSType(TNetBase* base, std::uint8_t genre, std::uint8_t categorie, std::string_view libelle) {
  TNetGenre* t = smstTable(base);
  if (t == nullptr) return false;
  // Only the three fields of index 3 are filled, as the search compares no others. The label is
  // cut to 20 characters like a stored one, so a label of 25 characters finds the type holding its
  // first 20.
  TSt cle;
  cle.GenreDestinataire = genre;
  cle.Categorie = categorie;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleSMSType, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // ChercherCle gives a record number, 0 when nothing matches; AllerA then moves the table there,
  // so a true result leaves the caller on the type found.
  return n != 0 && t->AllerA(n);
}

bool CreerSMSTypesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreSMSType, base, "TOrdreCreerSMSTypeParDefaut", mode), resultat);
}

bool CreerSMSType(TNetBase* base, std::uint8_t genre, std::uint8_t categorie, std::string_view libelle,
                  TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreSMSType, base, "TOrdreCreerSMSType", mode);
  // The order may be null; the parameters are then skipped and the null is left to the execution
  // function.
  if (o != nullptr) {
    o->SetCardinal(0, genre);
    o->SetCardinal(1, categorie);
    o->SetChaine(2, std::string(libelle));
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

// Parameter 0 of the deletion order is the force flag. The sent SMS of the type are handled by
// smstCascades, not here.
bool SupprimerSMSType(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                      std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMSType, base, "TOrdreSupprimerSMSType", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierLibelleSMSType(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                            TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMSType, base, "TOrdreModifierLibelleSMSType", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}

bool ModifierTexteSMSType(TNetBase* base, std::uint32_t numero, std::string_view texte, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMSType, base, "TOrdreModifierTexteSMSType", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(texte)); });
}

// The flag travels as a cardinal, 1 or 0. Only the type given is addressed: setting its flag does
// not clear that of another type of the same kind.
bool ModifierEstDefautSMSType(TNetBase* base, std::uint32_t numero, bool defaut, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMSType, base, "TOrdreModifierEstDefautSMSType", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, defaut ? 1 : 0); });
}

// One order carries all the numbers and one flag value for them; its row in smstOrdres names the
// order for a single type that it corresponds to.
bool ModifierEstDefautTableauSMSType(TNetBase* base, const std::vector<std::uint32_t>& numeros, bool defaut,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSMSType, base, "TOrdreModifierEstDefautTableauSMSType", numeros, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, defaut ? 1 : 0); });
}

}  // namespace brevanor
