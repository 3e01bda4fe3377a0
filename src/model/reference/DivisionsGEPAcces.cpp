// The accessors of the GEP-division table, the GEP group/division links read through their
// table, the text dump and the procedures.
#include <algorithm>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Contrats.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TDv = TypeDivisionGEP;

// The record is reset before anything can fail, so after a false answer for a null table or an
// unknown number the caller holds default values, never those of the division read before. The
// tests run in order: the table, the number, then the read through the cursor.
bool dvaLire(TNetGenre* t, std::uint32_t n, TDv& d) {
  d = TDv{};
  return t != nullptr && t->Existe(n) && TypeQo::LireArticle(t->Curseur(), n, &d);
}

// Visits the divisions the filter keeps (index 0 order), each current during its visit.
bool dvaPourChaque(TNetBase* base, const std::function<bool(const TDv&)>& garder,
                   const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = TDivisionGEP::Table(base);
  // Built before the first AllerA, so that the position the caller had is kept however the loop is
  // left, early return included.
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TDv d;
    // The order of the tests matters: a number is checked for existence again just before its
    // visit, a division the filter rejects is never made current, and the visitor runs only once
    // the move to n has succeeded.
    if (dvaLire(t, n, d) && garder(d) && t->AllerA(n) && visiteur(n)) return true;
  }
  return false;
}

std::vector<std::uint32_t> dvaListe(TNetBase* base, const std::function<bool(const TDv&)>& garder) {
  std::vector<std::uint32_t> numeros;
  (void)dvaPourChaque(base, garder, [&](std::uint32_t n) {
    numeros.push_back(n);
    // False keeps the walk going, so the list covers each division the filter keeps, in index 0
    // order.
    return false;
  });
  return numeros;
}

// Gives null when the base lacks the table, so callers test the order before setting a value on
// it. For an array order the caller keeps the owner of tableau alive until the order has run.
TOrdreDBReseauModal* dvaOrdre(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t cible = 0,
                              TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TDivisionGEP::Table(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreDivisionGEP, classe, t, mode, tableau);
  // The target goes to unit orders alone. The cast gives null for another class of order, or when
  // no order was built, and cible is then left unused.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(cible);
  return o;
}

// A unit order on a division that exists (else (28, 3, N)), its value set.
bool dvaModifier(TNetBase* base, const char* classe, std::uint32_t division, TResultatParCode** resultat,
                 std::uint8_t mode, const std::function<void(TOrdreDBReseauModal*)>& valeur) {
  // The existence test comes before any order is built. For a missing division 42 the result is
  // (28, 3, 42); a caller that passed no resultat learns of it from the false answer alone.
  if (!TDivisionGEP::Existe(base, division)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleDivisionGEP, 3, division);
    return false;
  }
  TOrdreDBReseauModal* o = dvaOrdre(base, classe, mode, division);
  if (o != nullptr) valeur(o);
  return ExecuterOrdreGenre(o, resultat);
}

// Reads an integer field out of a raw record by the offset and size its kind declares. At most 4
// bytes are copied over a zeroed value, so a one-byte flag holding 1 gives 1 on a little-endian
// machine, and memcpy spares any alignment need.
std::uint32_t dvaEntier(const std::uint8_t* article, const TChampGenre& c) {
  std::uint32_t v = 0;
  std::memcpy(&v, article + c.Memoire, std::min<std::uint32_t>(c.Octets(), 4));
  return v;
}

}  // namespace

// The link record has no struct here, so its fields are found by name in the kind's own table. A
// base without the table, or a kind lacking one of the three fields, gives an empty list rather
// than an error. Each call reads the whole table again.
std::vector<TLienGroupeDivisionGEP> LiensGroupesDivisionsGEP(TNetBase* base) {
  std::vector<TLienGroupeDivisionGEP> liens;
  TNetGenre* t = TableDuGenre(base, "RELATIONGROUPEDIVISIONGEP");
  if (t == nullptr || t->Curseur() == nullptr) return liens;
  const TGenreTable& g = t->Genre();
  const std::int32_t estGroupe = g.Champ("EstGroupe"), groupe = g.Champ("NumeroGroupe"), division = g.Champ("NumeroDivision");
  if (estGroupe < 0 || groupe < 0 || division < 0) return liens;
  std::vector<std::uint8_t> article(g.TailleMemoire);
  // Positions count from 1 to the number of records, along index 0. The one buffer is filled again
  // at each turn, so its values are taken out before the next read.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
    // The read answers the record's number; 0 means that nothing was read at this position, and
    // the buffer must not be used.
    if (n == 0) continue;
    liens.push_back({n, dvaEntier(article.data(), g.Champs[static_cast<std::size_t>(estGroupe)]) != 0,
                     dvaEntier(article.data(), g.Champs[static_cast<std::size_t>(groupe)]),
                     dvaEntier(article.data(), g.Champs[static_cast<std::size_t>(division)])});
  }
  return liens;
}

TNetGenre* TDivisionGEP::Table(TNetBase* base) { return TableDuGenre(base, GenreDivisionGEP.Nom); }

TypeDivisionGEP TDivisionGEP::InitialiserArticle(TNetBase* base) {
  TDv d;
  d.Etablissement = TEtablissement::NumeroPrincipal(base);
  d.Contrat = TContrat::NumeroVide(base);
  return d;
}

bool TDivisionGEP::Existe(TNetBase* base, std::uint32_t division) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(division);
}

// Number 0 stands for no division, so the lookup's answer is enough and no record is read.
bool TDivisionGEP::IdentExiste(TNetBase* base, std::uint32_t ident) { return NumeroDIdent(base, ident) != 0; }

std::uint32_t TDivisionGEP::GetIdent(TNetBase* base, std::uint32_t division) {
  return TNetQo::IdentDeNumeroDe(Table(base), division);
}

std::uint32_t TDivisionGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TDivisionGEP::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  // An unknown ident stops before the move, so the record that was current is not changed by it.
  return n != 0 && Table(base)->AllerA(n);
}

// Searches with a key record in which just the three fields of index 3 are filled. The
// establishment is part of the key, so the same name in another establishment is not found.
bool TDivisionGEP::ChercherParEtablissementPartieNom(TNetBase* base, std::uint32_t etablissement, bool partie,
                                                     std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TDv cle;
  cle.Etablissement = etablissement;
  cle.Partie = partie ? 1 : 0;
  // The name is cut as ModifierNom cuts it, so a longer text finds the division that was renamed
  // with that same text.
  EcrireTexteCourt(&cle.Nom, LargeurNomDivisionGEP, platform::PremiersCaracteres(nom, LargeurNomDivisionGEP));
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// Walks index 4 and compares each record's name exactly: "6a" does not find "6A". Index 3 is
// unique per establishment, so two establishments may both have a division "6A"; the first met in
// index order is then returned. The cost grows with the table, as records are read until one
// matches.
std::uint32_t TDivisionGEP::NumeroParPartieNom(TNetBase* base, std::string_view nom, bool partie) {
  TNetGenre* t = Table(base);
  const std::string cherche = platform::PremiersCaracteres(nom, LargeurNomDivisionGEP);
  for (std::uint32_t n : NumerosSelonIndex(t, 4)) {
    TDv d;
    if (dvaLire(t, n, d) && (d.Partie != 0) == partie && LireTexteCourt(&d.Nom) == cherche) return n;
  }
  return 0;
}

bool TDivisionGEP::ChercherParPartieNom(TNetBase* base, bool partie, std::string_view nom) {
  const std::uint32_t n = NumeroParPartieNom(base, nom, partie);
  // A number other than 0 can only come from a record read through the table, so the table needs
  // no null test here.
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TDivisionGEP::IdentParPartieNom(TNetBase* base, std::string_view nom, bool partie) {
  return GetIdent(base, NumeroParPartieNom(base, nom, partie));
}

// Reads the whole record for one field, as the getters below do; a caller needing several fields
// gets them in a single read with LireArticle.
std::string TDivisionGEP::GetNom(TNetBase* base, std::uint32_t division) {
  TDv d;
  return dvaLire(Table(base), division, d) ? LireTexteCourt(&d.Nom) : std::string();
}

std::int32_t TDivisionGEP::GetEffectif(TNetBase* base, std::uint32_t division) {
  TDv d;
  return dvaLire(Table(base), division, d) ? d.Effectif : 0;
}

// False covers both a whole division and a missing one; a caller that must tell them apart asks
// Existe as well.
bool TDivisionGEP::GetPartie(TNetBase* base, std::uint32_t division) {
  TDv d;
  return dvaLire(Table(base), division, d) && d.Partie != 0;
}

std::uint32_t TDivisionGEP::GetEtablissement(TNetBase* base, std::uint32_t division) {
  TDv d;
  return dvaLire(Table(base), division, d) ? d.Etablissement : 0;
}

std::uint32_t TDivisionGEP::GetContrat(TNetBase* base, std::uint32_t division) {
  TDv d;
  return dvaLire(Table(base), division, d) ? d.Contrat : 0;
}

std::uint32_t TDivisionGEP::NombreArticles(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool TDivisionGEP::LireArticle(TNetBase* base, std::uint32_t division, TypeDivisionGEP& article) {
  return dvaLire(Table(base), division, article);
}

// The parts are skipped: a part met on the way does not end the walk.
bool TDivisionGEP::PourChaqueDivision(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur) {
  return dvaPourChaque(base, [](const TDv& d) { return d.Partie == 0; }, visiteur);
}

// Unlike PourChaqueDivision, this keeps the parts too. With professeur 0 it visits the divisions
// that have no principal teacher.
bool TDivisionGEP::PourChaqueDivisionDeProfPrincipal(TNetBase* base, std::uint32_t professeur,
                                                     const std::function<bool(std::uint32_t)>& visiteur) {
  return dvaPourChaque(base, [&](const TDv& d) { return d.NumeroProfPrincipal == professeur; }, visiteur);
}

// Has its own loop because it follows index 3 instead of index 0: within the establishment the
// whole divisions come first, then the parts, each by name. Records of other establishments are
// read and passed over, without ending the walk.
bool TDivisionGEP::PourChaqueDivisionDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                                    const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TDv d;
    if (dvaLire(t, n, d) && d.Etablissement == etablissement && t->AllerA(n) && visiteur(n)) return true;
  }
  return false;
}

// A division without a contract carries the number of the empty contract, so
// TContrat::NumeroVide(base) is the value to pass to visit those.
bool TDivisionGEP::PourChaqueDivisionDeContrat(TNetBase* base, std::uint32_t contrat,
                                               const std::function<bool(std::uint32_t)>& visiteur) {
  return dvaPourChaque(base, [&](const TDv& d) { return d.Contrat == contrat; }, visiteur);
}

std::vector<std::uint32_t> TDivisionGEP::DivisionsDeProfPrincipal(TNetBase* base, std::uint32_t professeur) {
  return dvaListe(base, [&](const TDv& d) { return d.NumeroProfPrincipal == professeur; });
}

// Built on the walk above rather than on dvaListe, to keep the index 3 order; the two other lists
// come in index 0 order.
std::vector<std::uint32_t> TDivisionGEP::DivisionsDEtablissement(TNetBase* base, std::uint32_t etablissement) {
  std::vector<std::uint32_t> numeros;
  (void)PourChaqueDivisionDEtablissement(base, etablissement, [&](std::uint32_t n) {
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

std::vector<std::uint32_t> TDivisionGEP::DivisionsDeContrat(TNetBase* base, std::uint32_t contrat) {
  return dvaListe(base, [&](const TDv& d) { return d.Contrat == contrat; });
}

// The part flag is tested first, which spares reading the links for a whole division. The first
// link of the part decides: with a link of Groupe 12 and Division 30, part 30 gives 12 if division
// 12 exists, else 0, and later links are not tried.
std::uint32_t TDivisionGEP::DivisionParente(TNetBase* base, std::uint32_t division) {
  if (!GetPartie(base, division)) return 0;
  for (const TLienGroupeDivisionGEP& l : LiensGroupesDivisionsGEP(base))
    if (!l.EstGroupe && l.Division == division) return Existe(base, l.Groupe) ? l.Groupe : 0;
  return 0;
}

// The set must come in sorted, since the search and the insertion rely on it, and it is not
// emptied first. So true may be due to what it already held. From {5, 12}, a group linked to 8 and
// to part 30 of division 12 gives {5, 8, 12}.
bool TDivisionGEP::DivisionsDeGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::vector<std::uint32_t>& divisions) {
  for (const TLienGroupeDivisionGEP& l : LiensGroupesDivisionsGEP(base)) {
    // The flag is needed because Groupe has two meanings: in a part's link it is a division
    // number, which may equal the number of the group sought.
    if (!l.EstGroupe || l.Groupe != groupeGEP || !Existe(base, l.Division)) continue;
    const std::uint32_t d = GetPartie(base, l.Division) ? DivisionParente(base, l.Division) : l.Division;
    if (d != 0 && !std::binary_search(divisions.begin(), divisions.end(), d))
      divisions.insert(std::upper_bound(divisions.begin(), divisions.end(), d), d);
  }
  return !divisions.empty();
}

std::string TDivisionGEP::Decrire(TNetBase* base, std::uint32_t division, std::uint32_t champs, std::string_view suffixe,
                                  std::int32_t retrait, bool avecIdents, bool avecDetail) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(division)) return DumpInconnu("DivisionGEP", division, retrait, suffixe);
  std::string texte = DecrireArticle(t, division, champs, suffixe, retrait, 0, avecIdents);
  TDv d;
  // The teacher is added when the detail is asked for, item 6 is among the requested fields and
  // the division has one. A teacher number that leads to no record still gets a line, from
  // DumpInconnu.
  if (avecDetail && (champs & (1u << 6)) != 0 && dvaLire(t, division, d) && d.NumeroProfPrincipal != 0) {
    TNetGenre* professeurs = TableDuGenre(base, "PROFESSEURGEP");
    texte += "\r\n" + (professeurs != nullptr && professeurs->Existe(d.NumeroProfPrincipal)
                           ? DecrireArticle(professeurs, d.NumeroProfPrincipal, (1u << 5) | (1u << 6), {}, retrait + 2, 0,
                                            avecIdents)
                           : DumpInconnu("ProfesseurGEP", d.NumeroProfPrincipal, retrait + 2, {}));
  }
  return texte;
}

bool TDivisionGEP::CreerSurModele(TNetBase* base, const TypeDivisionGEP& modele, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TOrdreDBReseauModal* o = dvaOrdre(base, "TOrdreCreerDivisionGEPSurModele", mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model is copied as raw bytes, its working field included, so TypeDivisionGEP must stay a
    // plain record without pointers or owning members.
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

// Makes no existence test of its own, unlike the modifications that go through dvaModifier: the
// number goes to the order as given.
bool TDivisionGEP::Supprimer(TNetBase* base, std::uint32_t division, bool forcerSiParDefaut,
                             TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = dvaOrdre(base, "TOrdreSupprimerDivisionGEP", mode, division);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return ExecuterOrdreGenre(o, resultat);
}

bool TDivisionGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  // This local owns the array and the order gets a bare pointer to it, so it must live until the
  // run has returned. An empty list still builds and runs an order.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : divisions) (void)tableau->Ajouter(n);
  return ExecuterOrdreGenre(dvaOrdre(base, "TOrdreSupprimerTableauDeDivisionsGEP", mode, 0, tableau.get()), resultat);
}

// The name belongs to the unique index 3, so a new name can clash with a division of the same
// establishment and part flag, even when the two differ by case alone.
bool TDivisionGEP::ModifierNom(TNetBase* base, std::uint32_t division, std::string_view nom,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierNomDivisionGEP", division, resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(nom, LargeurNomDivisionGEP));
  });
}

// The count is sent unsigned while the record holds it signed, so values above 2147483647 do not
// fit the field.
bool TDivisionGEP::ModifierEffectif(TNetBase* base, std::uint32_t division, std::uint32_t effectif,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierEffectifDivisionGEP", division, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, effectif); });
}

bool TDivisionGEP::ModifierProfesseurGEP(TNetBase* base, std::uint32_t division, std::uint32_t professeur,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierProfesseurGEPDivisionGEP", division, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, professeur); });
}

bool TDivisionGEP::ModifierTraite(TNetBase* base, std::uint32_t division, bool traite, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  // The flag travels as a cardinal 1 or 0, whereas the force flag of Supprimer goes through
  // SetBooleen; ModifierTraiteTableau sends it the same way as here.
  return dvaModifier(base, "TOrdreModifierTraiteDivisionGEP", division, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1u : 0u); });
}

bool TDivisionGEP::ModifierANFF(TNetBase* base, std::uint32_t division, std::string_view anff,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierANFFDivisionGEP", division, resultat, mode, [&](TOrdreDBReseauModal* o) {
    // Cut to the field's 4 characters before it enters the order: "ABCDE" is sent as "ABCD".
    o->SetChaine(0, platform::PremiersCaracteres(anff, LargeurANFFDivisionGEP));
  });
}

// The establishment leads the unique index 3, so the move can clash with a division of the target
// that has the same part flag and name.
bool TDivisionGEP::ModifierEtablissement(TNetBase* base, std::uint32_t division, std::uint32_t etablissement,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierEtablissementDivisionGEP", division, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, etablissement); });
}

bool TDivisionGEP::ModifierContrat(TNetBase* base, std::uint32_t division, std::uint32_t contrat,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return dvaModifier(base, "TOrdreModifierContratDivisionGEP", division, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, contrat); });
}

namespace {
// An array field order of the divisions on those divisions, its value set.
bool dvaTableau(TNetBase* base, const char* classe, const std::vector<std::uint32_t>& divisions,
                std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : divisions) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* o = dvaOrdre(base, classe, mode, 0, tableau.get());
  if (o != nullptr) o->SetCardinal(0, valeur);
  return ExecuterOrdreGenre(o, resultat);
}
}  // namespace

bool TDivisionGEP::ModifierContratTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                                          std::uint32_t contrat, TResultatParCode** resultat, std::uint8_t mode) {
  return dvaTableau(base, "TOrdreModifierContratTableauDivisionsGEP", divisions, contrat, resultat, mode);
}

bool TDivisionGEP::ModifierProfesseurGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                                               std::uint32_t professeur, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  return dvaTableau(base, "TOrdreModifierProfesseurGEPTableauDivisionsGEP", divisions, professeur, resultat, mode);
}

bool TDivisionGEP::ModifierTraiteTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions, bool traite,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return dvaTableau(base, "TOrdreModifierTraiteTableauDivisionsGEP", divisions, traite ? 1u : 0u, resultat, mode);
}

// The number lookups between reading the current division and the final move keep the table's
// position, which is why a false answer leaves the current division in place. With part 30 of
// division 12 current, 12 becomes current.
bool TDivisionGEP::AllerADivisionParente(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::uint32_t courante = TypeQo::ArticleCourant(t->Curseur());
  if (courante == 0 || !GetPartie(base, courante)) return false;
  const std::uint32_t parente = DivisionParente(base, courante);
  return parente != 0 && t->AllerA(parente);
}

// Once the move to the given division succeeds, it stays current even if the answer is false for
// want of a parent; the earlier position is not restored.
bool TDivisionGEP::AllerADivisionParenteDe(TNetBase* base, std::uint32_t division) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr || division == 0 || !t->AllerA(division)) return false;
  return AllerADivisionParente(base);
}

}  // namespace brevanor
