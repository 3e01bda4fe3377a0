// The reads of MEFs and GEP MEFs by number, codes, label, level and GEP MEF, their texts,
// lists and dumps; the services of a base; the merge of both kinds from another base.
#include "model/courses/Mef.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

using TServicesMEFEtat = TEtatsParBase<IServicesMEF*>;
// Its address, not its value, is the key under which the services are stored in the application
// context.
const char servicesMEFCle = 0;

// Folds three cases into one null: no base, a kind the base does not hold, and a table without a
// cursor. Callers therefore test the table alone before using its cursor.
TNetGenre* mefTable(TNetBase* base, const TGenreTable& genre) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre.Nom) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

template <class T>
bool mefLire(TNetGenre* t, std::uint32_t numero, T& sortie) {
  // The output is reset first, so with no table or a zero number the caller gets a default record
  // and not leftovers from an earlier read.
  sortie = T{};
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &sortie);
}

// The record of those codes in the unique index 3 (cut to their widths), the table's position
// kept; 0 when none.
template <class T>
std::uint32_t mefChercherCodes(TNetGenre* t, std::string_view code, std::string_view code2) {
  // Serves both kinds, since TypeMEF and TypeMEFGEP each have Code and Code2 and are searched
  // through their index 3. Input that is too long is found by its leading characters, as many as
  // the field holds.
  if (t == nullptr) return 0;
  T cle;
  EcrireTexteCourt(&cle.Code, LongueurCodeMEF, TexteCoupe(code, LongueurCodeMEF));
  EcrireTexteCourt(&cle.Code2, LongueurCode2MEF, TexteCoupe(code2, LongueurCode2MEF));
  return t->ChercherCle(3, &cle);
}

// The MEFs in the order of the index whose record passes the filter, visited until one
// answers true.
bool mefPourChaqueSi(TNetBase* base, std::int32_t index, const std::function<bool(const TypeMEF&)>& filtre,
                     const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = TMEF::Table(base);
  for (std::uint32_t n : NumerosSelonIndex(t, index)) {
    TypeMEF m;
    // The order of the tests matters: the filter sees only records that were read, and the visitor
    // only those that passed. A visitor answering true ends the walk and makes the result true.
    if (mefLire(t, n, m) && filtre(m) && visiteur(n)) return true;
  }
  return false;
}

// Turns any of the visiting methods into a list. The collector always answers false, so the walk
// is never cut short.
std::vector<std::uint32_t> mefListe(const std::function<bool(const std::function<bool(std::uint32_t)>&)>& parcours) {
  std::vector<std::uint32_t> liste;
  (void)parcours([&](std::uint32_t n) {
    liste.push_back(n);
    return false;
  });
  return liste;
}

// A source record's reference through the merge's correspondences of that kind's source
// table; false when the referenced record was not copied.
bool mefTraduire(TNetParametresFusion* parametres, const char* genre, std::uint32_t& numero) {
  // The number is replaced in place by the one in this base. A translation that yields 0 counts as
  // a failure, so callers never store it as a valid reference.
  return TraduireReferenceFusion(parametres, genre, numero) && numero != 0;
}

// The pair noted here is what mefTraduire later looks up. MEFs refer to GEP MEFs, so the GEP MEFs
// have to be merged first for FusionnerMEF to find them.
void mefNoter(TNetGenre*, void* source, TNetParametresFusion* parametres, std::uint32_t cible) {
  auto* tableSource = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (cible != 0 && tableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(tableSource, TypeQo::ArticleCourant(source), cible);
}

}  // namespace

IServicesMEF* ServicesMEF(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesMEFEtat::Installe(contexte, &servicesMEFCle, numeroBase);
}
// Null without a base or a context, and each caller in turn has its own answer for missing
// services, such as an empty text or a default class size.
IServicesMEF* ServicesMEFDe(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesMEF(*base->Contexte(), base->GetNumero());
}
void InstallerServicesMEF(TContexteApplication& contexte, std::int32_t numeroBase, IServicesMEF* services) {
  TServicesMEFEtat::Installer(contexte, &servicesMEFCle, numeroBase, services);
}

// ---------------------------------------------------------------------------
// MEF

TNetGenre* TMEF::Table(TNetBase* base) { return mefTable(base, GenreMEF); }

std::uint32_t TMEF::NumeroDIdent(TNetBase* base, std::uint32_t ident) { return TNetQo::NumeroDIdentDe(Table(base), ident); }
std::uint32_t TMEF::GetIdent(TNetBase* base, std::uint32_t mef) { return TNetQo::IdentDeNumeroDe(Table(base), mef); }

// Moves the table to the record found, which is what the readers of the current record use
// afterwards. When no record matches, AllerA is not called and the position stays.
bool TMEF::ChercherCodes(TNetBase* base, std::string_view code, std::string_view code2) {
  TNetGenre* t = Table(base);
  const std::uint32_t n = mefChercherCodes<TypeMEF>(t, code, code2);
  return n != 0 && t->AllerA(n);
}

// Walks index 5 and compares by the locale's collation, so labels the collation holds equal match
// even if their characters differ. With several matches, the first in index order is taken.
bool TMEF::ChercherLibelleLong(TNetBase* base, std::string_view libelle) {
  const std::string cle = TexteCoupe(libelle, LongueurLibelleLongMEF);
  std::uint32_t trouve = 0;
  (void)mefPourChaqueSi(
      base, 5, [&](const TypeMEF& m) { return platform::ComparerTexteLocale(LireTexteCourt(&m.LibelleLong), cle) == 0; },
      [&](std::uint32_t n) {
        trouve = n;
        return true;
      });
  // A number was found only if the table exists, so the second Table call needs no null test.
  return trouve != 0 && Table(base)->AllerA(trouve);
}

bool TMEF::Existe(TNetBase* base, std::uint32_t mef) {
  TNetGenre* t = Table(base);
  return t != nullptr && mef != 0 && t->Existe(mef);
}

std::uint32_t TMEF::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool TMEF::LireArticle(TNetBase* base, std::uint32_t mef, TypeMEF& sortie) { return mefLire(Table(base), mef, sortie); }

// Zero stands both for a MEF that cannot be read and for one without a level.
std::uint32_t TMEF::GetNiveau(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  return mefLire(Table(base), mef, m) ? m.Niveau : 0;
}

std::uint32_t TMEF::GetEffectifMEF(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  return mefLire(Table(base), mef, m) ? m.EffectifMEF : 0;
}

bool TMEF::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  return mefPourChaqueSi(base, index, [](const TypeMEF&) { return true; }, visiteur);
}

// Reads every MEF in the order of index 6 and filters on the level; there is no early stop after
// the last match. A level of 0 visits the MEFs that have none.
bool TMEF::PourChaqueDeNiveau(TNetBase* base, std::uint32_t niveau, const std::function<bool(std::uint32_t)>& visiteur) {
  return mefPourChaqueSi(base, 6, [&](const TypeMEF& m) { return m.Niveau == niveau; }, visiteur);
}

std::vector<std::uint32_t> TMEF::ListeDeNiveau(TNetBase* base, std::uint32_t niveau) {
  return mefListe([&](const auto& v) { return PourChaqueDeNiveau(base, niveau, v); });
}

// A zero GEP MEF is a usable filter too: it visits the MEFs attached to none.
bool TMEF::PourChaqueDeMEFGEP(TNetBase* base, std::uint32_t mefGEP, const std::function<bool(std::uint32_t)>& visiteur) {
  return mefPourChaqueSi(base, 4, [&](const TypeMEF& m) { return m.MEFGEP == mefGEP; }, visiteur);
}

std::vector<std::uint32_t> TMEF::ListeDeMEFGEP(TNetBase* base, std::uint32_t mefGEP) {
  return mefListe([&](const auto& v) { return PourChaqueDeMEFGEP(base, mefGEP, v); });
}

// Adds to the caller's list the positions, in index 3 of the levels, of the levels used by at
// least one MEF. The list must arrive sorted, or empty, because the insertion point is found by
// binary search.
void TMEF::NiveauxAvecMEF(TNetBase* base, std::vector<std::uint32_t>& positions) {
  TNetGenre* niveaux = base != nullptr ? TableDuGenre(base, "NIVEAU") : nullptr;
  if (niveaux == nullptr || niveaux->Curseur() == nullptr) return;
  const auto& index = niveaux->Genre().Index;
  // The positions are asked of index 3 below, so a levels table without that index adds nothing.
  if (std::none_of(index.begin(), index.end(), [](const TIndexGenre& i) { return i.Numero == 3; })) return;
  (void)PourChaque(base, 6, [&](std::uint32_t n) {
    const std::uint32_t niveau = GetNiveau(base, n);
    if (niveau == 0 || !niveaux->Existe(niveau)) return false;
    // Asking for a position may move the levels table, so its current record is saved and restored
    // around the call.
    niveaux->EmpilerPosition();
    const std::uint32_t position = TypeQo::PositionDeArticle(niveaux->Curseur(), niveau, 3);
    niveaux->DepilerPosition();
    const auto i = std::lower_bound(positions.begin(), positions.end(), position);
    // Keeps the list sorted and free of duplicates: into {2, 5}, position 4 gives {2, 4, 5}, and a
    // second MEF of the level at 5 changes nothing. Position 0 means not found and is dropped.
    if (position != 0 && (i == positions.end() || *i != position)) positions.insert(i, position);
    return false;
  });
}

// Judges the table's current record. No current record gives false, while missing services give
// true, since nothing then reports a class.
bool TMEF::SansClasse(TNetBase* base) {
  TNetGenre* t = Table(base);
  const std::uint32_t n = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  IServicesMEF* s = ServicesMEFDe(base);
  return n != 0 && (s == nullptr || !s->MEFAvecClasse(n));
}

// Shaped to be called for one MEF after another: the caller sets the starting minimum and the
// constant false lets a walk go on. Starting from 35, MEFs of 30, 24 and 28 leave 24. An
// unreadable MEF leaves the minimum unchanged.
bool TMEF::PlusPetitEffectifParClasse(TNetBase* base, std::uint32_t mef, std::uint32_t& minimum) {
  TypeMEF m;
  if (mefLire(Table(base), mef, m)) minimum = std::min(minimum, m.EffectifParClasse);
  return false;
}

// Takes positions in index 3, not record numbers. Positions that lead to no readable record are
// skipped, and because the separator depends on the text so far, they leave no stray comma.
std::string TMEF::TexteListe(TNetBase* base, std::span<const std::uint32_t> positions) {
  TNetGenre* t = Table(base);
  std::string texte;
  if (t == nullptr) return texte;
  for (std::uint32_t p : positions) {
    TypeMEF m;
    if (!mefLire(t, TypeQo::ArticleALaPosition(t->Curseur(), p, 3), m)) continue;
    if (!texte.empty()) texte += ", ";
    texte += LireTexteCourt(&m.Code);
  }
  return texte;
}

// The pairs come in the order of index 5, and each carries the record number so that a chosen
// label leads back to its MEF.
std::vector<std::pair<std::string, std::uint32_t>> TMEF::RemplirListe(TNetBase* base) {
  std::vector<std::pair<std::string, std::uint32_t>> liste;
  (void)PourChaque(base, 5, [&](std::uint32_t n) {
    liste.emplace_back(GetLibelleLong(base, n), n);
    return false;
  });
  return liste;
}

namespace {
// The record last made current, for instance by ChercherCodes. Zero when there is no table, and
// the three readers below then return an empty text.
std::uint32_t mefNumeroCourant(TNetBase* base) {
  TNetGenre* t = TMEF::Table(base);
  return t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}
}  // namespace

std::string TMEF::GetCodeCourant(TNetBase* base) { return GetCode(base, mefNumeroCourant(base)); }
std::string TMEF::GetCode2Courant(TNetBase* base) { return GetCode2(base, mefNumeroCourant(base)); }
std::string TMEF::GetLibelleLongCourant(TNetBase* base) {
  return GetLibelleLong(base, mefNumeroCourant(base));
}

std::string TMEF::GetCode(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  return mefLire(Table(base), mef, m) ? LireTexteCourt(&m.Code) : std::string();
}
std::string TMEF::GetCode2(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  return mefLire(Table(base), mef, m) ? LireTexteCourt(&m.Code2) : std::string();
}
std::string TMEF::GetLibelleLong(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  return mefLire(Table(base), mef, m) ? LireTexteCourt(&m.LibelleLong) : std::string();
}
// The level's wording comes from the services, so the text is empty when the MEF has no level and
// also when no services are installed.
std::string TMEF::TexteNiveau(TNetBase* base, std::uint32_t mef) {
  const std::uint32_t niveau = GetNiveau(base, mef);
  IServicesMEF* s = ServicesMEFDe(base);
  return niveau != 0 && s != nullptr ? s->TexteNiveau(niveau) : std::string();
}
// The result of the read is ignored on purpose of the default record: for a missing MEF the text
// shows that record's class size, or a dash when it is 0.
std::string TMEF::TexteEffectifParClasse(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  (void)mefLire(Table(base), mef, m);
  return m.EffectifParClasse == 0 ? "-" : std::to_string(m.EffectifParClasse);
}
std::string TMEF::TexteEffectifMEF(TNetBase* base, std::uint32_t mef) {
  return std::to_string(GetEffectifMEF(base, mef));
}
std::string TMEF::TexteCreationManuelle(TNetBase* base, std::uint32_t mef) {
  TypeMEF m;
  (void)mefLire(Table(base), mef, m);
  return MotBooleenDump(m.CreationManuelle);
}

std::string TMEF::DecrireArticle(TNetBase* base, std::uint32_t mef, std::uint32_t champs, std::string_view suffixe,
                                 std::int32_t retrait, std::int32_t profondeur, bool parIdent) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("MEF", mef, retrait, suffixe);
  // The namespace is needed here: without it the name would resolve to this class's own method,
  // which hides the free function.
  return brevanor::DecrireArticle(t, mef, champs, suffixe, retrait, profondeur, parIdent);
}

// A model for a new MEF. The class size is the one the base's services give, or the constant when
// there are none; the other fields keep their defaults.
TypeMEF TMEF::Vierge(TNetBase* base) {
  TypeMEF m;
  IServicesMEF* s = ServicesMEFDe(base);
  m.EffectifParClasse = s != nullptr ? s->EffectifParClasse() : EffectifParClasseParDefaut;
  return m;
}

// ---------------------------------------------------------------------------
// GEP MEF

TNetGenre* TableMEFGEP(TNetBase* base) { return mefTable(base, GenreMEFGEP); }

std::uint32_t MEFGEPDIdent(TNetBase* base, std::uint32_t ident) { return TNetQo::NumeroDIdentDe(TableMEFGEP(base), ident); }
std::uint32_t IdentMEFGEP(TNetBase* base, std::uint32_t mefGEP) {
  return TNetQo::IdentDeNumeroDe(TableMEFGEP(base), mefGEP);
}

// As for MEFs, a match moves the GEP MEF table, and GetCodeMEFGEPCourant and GetCode2MEFGEPCourant
// then read that record.
bool ChercherMEFGEPCodes(TNetBase* base, std::string_view code, std::string_view code2) {
  TNetGenre* t = TableMEFGEP(base);
  const std::uint32_t n = mefChercherCodes<TypeMEFGEP>(t, code, code2);
  return n != 0 && t->AllerA(n);
}

bool ExisteMEFGEP(TNetBase* base, std::uint32_t mefGEP) {
  TNetGenre* t = TableMEFGEP(base);
  return t != nullptr && mefGEP != 0 && t->Existe(mefGEP);
}

std::uint32_t NombreMEFGEP(TNetBase* base) {
  TNetGenre* t = TableMEFGEP(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool LireMEFGEP(TNetBase* base, std::uint32_t mefGEP, TypeMEFGEP& sortie) {
  return mefLire(TableMEFGEP(base), mefGEP, sortie);
}

// The code is cut to the field's width and then compared exactly, character for character, unlike
// the long label search of MEFs. Index 1 only sets the order of the visits.
bool PourChaqueMEFGEPDeCodeMEFStat4(TNetBase* base, std::string_view code,
                                    const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = TableMEFGEP(base);
  const std::string cle = TexteCoupe(code, LongueurCodeMEFStat4);
  for (std::uint32_t n : NumerosSelonIndex(t, 1)) {
    TypeMEFGEP g;
    if (mefLire(t, n, g) && LireTexteCourt(&g.CodeMEFStat4) == cle && visiteur(n)) return true;
  }
  return false;
}

std::uint32_t ListeMEFGEPDeCodeMEFStat4(TNetBase* base, std::string_view code, std::vector<std::uint32_t>& liste) {
  // Replaces what the caller's list held; the value returned is its new size.
  liste = mefListe([&](const auto& v) { return PourChaqueMEFGEPDeCodeMEFStat4(base, code, v); });
  return static_cast<std::uint32_t>(liste.size());
}

std::vector<std::uint32_t> ListeMEFGEPDeDivision(TNetBase* base, std::uint32_t division) {
  IServicesMEF* s = ServicesMEFDe(base);
  return s != nullptr ? s->MEFGEPDeDivision(division) : std::vector<std::uint32_t>{};
}

std::string GetCodeMEFGEPCourant(TNetBase* base) {
  TNetGenre* t = TableMEFGEP(base);
  TypeMEFGEP g;
  // The table is tested before mefLire is called because its cursor is already needed to work out
  // the argument.
  return t != nullptr && mefLire(t, TypeQo::ArticleCourant(t->Curseur()), g) ? LireTexteCourt(&g.Code) : std::string();
}
std::string GetCode2MEFGEPCourant(TNetBase* base) {
  TNetGenre* t = TableMEFGEP(base);
  TypeMEFGEP g;
  return t != nullptr && mefLire(t, TypeQo::ArticleCourant(t->Curseur()), g) ? LireTexteCourt(&g.Code2) : std::string();
}

std::string DecrireMEFGEP(TNetBase* base, std::uint32_t mefGEP, std::uint32_t champs, std::string_view suffixe,
                          std::int32_t retrait, std::int32_t profondeur, bool parIdent) {
  TNetGenre* t = TableMEFGEP(base);
  if (t == nullptr) return DumpInconnu("MEFGEP", mefGEP, retrait, suffixe);
  // The general dump is asked for with depth 0, whatever the caller's depth, since the only detail
  // added is the one appended below.
  std::string texte = DecrireArticle(t, mefGEP, champs, suffixe, retrait, 0, parIdent);
  // With details, a MEFSTAT4 code set is followed by the dump of its record.
  TypeMEFGEP g;
  IServicesMEF* s = ServicesMEFDe(base);
  // The field's bit in the mask, 512: a champs value of 512 or 513 asks for the code's detail, 511
  // does not.
  constexpr std::uint32_t itemCode = 1u << 9;
  // The record is read only once the cheaper tests have passed, and it must be read before its
  // code length is looked at.
  if (profondeur != 0 && (champs & itemCode) != 0 && s != nullptr && mefLire(t, mefGEP, g) &&
      g.CodeMEFStat4.Longueur != 0) {
    const std::string detail = s->DecrireMEFStat4(LireTexteCourt(&g.CodeMEFStat4), retrait + 2);
    if (!detail.empty()) texte += "\r\n" + detail;
  }
  return texte;
}

// ---------------------------------------------------------------------------
// Merges

// A GEP MEF of another base: a MEFSTAT4 code unknown here leaves it out of a merge of kind 3
// and is emptied by the others; the GEP MEF of the same codes is taken, else one is created;
// the correspondence noted.
TResultat* FusionnerMEFGEP(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeMEFGEP g;
  // Works on a copy because the code may be emptied below, and the source record must keep its own
  // values.
  std::memcpy(&g, source, sizeof g);
  if (g.CodeMEFStat4.Longueur != 0) {
    IServicesMEF* s = ServicesMEFDe(base);
    // Without services no code can be confirmed, so it is treated as unknown.
    if (s == nullptr || !s->ExisteMEFStat4(LireTexteCourt(&g.CodeMEFStat4))) {
      if (parametres->Genre == 3) return nullptr;
      g.CodeMEFStat4 = {};
    }
  }
  // A record with the same codes is reused as it stands; nothing from the source is written into
  // it.
  std::uint32_t cible = table->ChercherCle(3, &g);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    const bool ok = CreerMEFGEPSurModele(base, g, &resultat);
    // Released before the success test so that a refused creation frees its result too.
    Liberer(resultat);
    if (!ok) return nullptr;
    // The creation reports only success, so the new record's number is found by searching its
    // codes again.
    cible = table->ChercherCle(3, &g);
  }
  mefNoter(table, source, parametres, cible);
  // Each path returns null, so the caller cannot tell from the result whether a record was merged
  // or left out. The noted correspondence makes the difference.
  return nullptr;
}

// A MEF of another base: its level and GEP MEF are those the merge made of them (a level not
// copied leaves the MEF out; a GEP MEF not copied leaves it out of a merge of kind 3 and is
// dropped by the others); the MEF of the same codes is taken, else one is created; noted.
TResultat* FusionnerMEF(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeMEF m;
  std::memcpy(&m, source, sizeof m);
  // Translates in place: if source level 12 was noted as 40 here, the copy now holds 40. A level
  // of 0 has nothing to translate and passes.
  if (m.Niveau != 0 && !mefTraduire(parametres, "NIVEAU", m.Niveau)) return nullptr;
  if (m.MEFGEP != 0 && !mefTraduire(parametres, GenreMEFGEP.Nom, m.MEFGEP)) {
    if (parametres->Genre == 3) return nullptr;
    m.MEFGEP = 0;
  }
  // Searched only after the references are translated, so that a MEF created from this copy points
  // to records of this base.
  std::uint32_t cible = table->ChercherCle(3, &m);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    const bool ok = CreerMEFSurModele(base, m, &resultat);
    Liberer(resultat);
    if (!ok) return nullptr;
    cible = table->ChercherCle(3, &m);
  }
  // Noted for a reused MEF as well as a new one, so later records that refer to the source MEF
  // find its counterpart either way.
  mefNoter(table, source, parametres, cible);
  return nullptr;
}

}  // namespace brevanor
