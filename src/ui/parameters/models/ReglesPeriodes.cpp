/*
 * Builds one list of period rows for each of two calendar ranks in the parameters context, gives
 * the rows sort keys and cell contents, and turns cell edits into database orders. A list is built
 * first, then keyed for a column; display reads the rows through those keys, and each edit
 * resolves display positions through the same keys to reach a period. Edits run their orders
 * through EtapePeriode, which shows a refusal and frees the result, and then ask the page to
 * refresh. The free functions also split a period that two calendars share, and pick the number
 * and colour of a new one.
 */
#include "ui/parameters/models/ReglesPeriodes.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/ListesPeriodes.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

using TDomRp = TypeDomaineHebdomadaire;

// Inner blanks stay: "  A B " gives "A B". A text made only of blanks gives an empty string.
std::string rpRogner(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  const auto fin = texte.find_last_not_of(" \t\r\n");
  return texte.substr(debut, fin - debut + 1);
}

// A procedure's answer: the refusal freed on success.
bool rpFait(bool succes, TResultatParCode* r, TResultatParCode** resultat) {
  // A caller that passes resultat receives the object and must free it, on success as well as on
  // refusal. Without resultat it is freed here, so nobody else may keep r.
  if (resultat != nullptr)
    *resultat = r;
  else
    Liberer(r);
  return succes;
}

// Common path of the one-field edits: valeur writes the new value into field 0 of the order named
// by classe, and rpFait settles who owns the result.
bool rpChamp(TNetBase* base, const char* classe, std::uint32_t periode, TResultatParCode** resultat,
             const std::function<void(TOrdreDBReseauModal*)>& valeur) {
  TResultatParCode* r = nullptr;
  const bool ok = ExecuterSurArticleGenre(GenrePeriode, base, classe, periode, &r, 0, valeur);
  return rpFait(ok, r, resultat);
}

// The standing of a period in a calendar for a join: 2 a default period with its default name,
// 1 a default period renamed, 0 otherwise.
std::int32_t rpStatut(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  if (calendrier == 0) return 0;
  // The name that was not changed is tested first, so 2 wins over 1. EditerNomPeriode compares
  // these values to decide which of two periods survives a join.
  if (EstPeriodeStandardNonRenommee(base, periode, calendrier)) return 2;
  return EstPeriodeStandardRenommee(base, periode, calendrier) ? 1 : 0;
}

// Another period of that name; 0 when none.
std::uint32_t rpAutreDeNom(TNetBase* base, const std::string& nom, std::uint32_t sauf) {
  // The comparison is exact, so nom must already be cut to the stored width or a long name would
  // never match.
  for (const auto& [n, a] : TPeriode::Periodes(base, 5))
    if (n != sauf && LireTexteCourt(&a.Libelle) == nom) return n;
  return 0;
}

// The number of a default-root name: its rest read as a positive integer (at most 9 digits);
// 0 when it is not one.
std::uint32_t rpNumeroParDefaut(const std::string& nom) {
  const std::string racine = RacinePeriodeParDefaut;
  // The bare root is turned away here, so reste has at least one character; an empty one would
  // pass the digit test below and make stoul throw.
  if (nom.size() <= racine.size() || nom.compare(0, racine.size(), racine) != 0) return 0;
  const std::string reste = nom.substr(racine.size());
  // Nine digits give at most 999999999, which fits in 32 bits. "ZOK 007" reads as 7, while "ZOK 0"
  // reads as 0 and so counts as no number.
  if (reste.size() > 9 || !std::all_of(reste.begin(), reste.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return static_cast<std::uint32_t>(std::stoul(reste));
}

std::int32_t rpPremiere(const TDomRp& d) { return TMethodesDomaine::PremiereSemaine(d); }

}  // namespace

// Entry i describes column i + 1. DecrireCellulePeriode and TrierListePeriodes switch on the same
// column numbers, so moving an entry means changing both of them too.
const std::array<TColonnePeriode, 8> ColonnesListePeriodes{{
    {"1", 25, nullptr, "PaletteDesCouleurs", nullptr, EditionColonnePeriode::Couleur},
    {"2", 130, "WinConstPeriode", nullptr, nullptr, EditionColonnePeriode::Nom},
    {"3", 40, "FicEtatAbreviationPeriode", nullptr, "FicParametreEtablissementAbreviation",
     EditionColonnePeriode::Abreviation},
    {"4", 120, "FicEtatDateDebutPeriode", nullptr, nullptr, EditionColonnePeriode::Aucune},
    {"5", 120, "FicEtatDateFinPeriode", nullptr, nullptr, EditionColonnePeriode::Aucune},
    {"6", 67, "FicEtatDureePeriode", nullptr, "FicParametreEtablissementNbSemainesOuvrees",
     EditionColonnePeriode::Aucune},
    {"7", 90, "FicEtatAlternancePeriode", nullptr, nullptr, EditionColonnePeriode::Alternance},
    {"8", 30, "FicEtatCloturePeriode", nullptr, "FicParametreEtablissementPeriodeCloturee",
     EditionColonnePeriode::Cloture},
}};

std::string TexteAlternancePeriode(TNetBase* base, const TLignePeriode& ligne) {
  TypeAlternance a;
  if (!TAlternance::Lire(base, ligne.Alternance, a)) return "?";
  return TexteAlternanceEntree(TAlternance::CodeDe(a), a.Numerateur, TAlternance::NombreSemainesAnnee(base));
}

// Works from the row alone, apart from the year's start and the alternation, which are looked up
// in the base. An unknown column gives an empty cell.
TCellulePeriode DecrireCellulePeriode(TNetBase* base, const TLignePeriode& ligne, std::int32_t colonne,
                                      bool selectionnee) {
  TCellulePeriode c;
  // The colour cell returns early because it shows no text and keeps its own background even when
  // selected; a closed period is marked here by hatching.
  if (colonne == 1) {
    c.Fond = FondCellulePeriode::CouleurPeriode;
    c.Couleur = ligne.Couleur;
    c.Hachuree = ligne.Cloturee;
    return c;
  }
  const bool lectureSeule = colonne == 4 || colonne == 5 || colonne == 6;
  // These are the columns whose edit methods refuse a closed period. Colour and closed state
  // remain editable, so they are not greyed.
  const bool figee = ligne.Cloturee && (colonne == 2 || colonne == 3 || colonne == 7);
  // A selected cell keeps the plain list background, so that greying does not compete with the
  // selection.
  if (!selectionnee && (lectureSeule || figee)) c.Fond = FondCellulePeriode::FondSkinListe;
  // Rows hold week sets, not dates; the start and end texts are worked out from this first day of
  // the year.
  const double premier = GrilleDeBase(base).DebutAnnee;
  switch (colonne) {
    case 2: c.Texte = ligne.Libelle; break;
    case 3: c.Texte = ligne.Abreviation; break;
    case 4: c.Texte = TexteDateDebutPeriode(ligne.Semaines, premier, 0); break;
    case 5: c.Texte = TexteDateFinPeriode(ligne.Semaines, premier, 0); break;
    case 6:
      c.Texte = std::to_string(ligne.SemainesOuvrees);
      c.ADroite = true;
      break;
    case 7:
      c.Texte = TexteAlternancePeriode(base, ligne);
      // Relies on the exact "?" that TexteAlternancePeriode returns; a change to that text must be
      // made here as well.
      c.TexteRouge = c.Texte == "?";
      break;
    case 8: c.Coche = ligne.Cloturee; break;
    default: break;
  }
  return c;
}

std::string TexteNomAlternance(TNetBase* base, std::uint32_t alternance) {
  if (alternance == TAlternance::NumeroVide(base)) return TraduireOuCle("WinParametreEtablissementPeriodesAucune");
  return TAlternance::Code(base, alternance);
}

// For a numerator of 26 in a year of 52 weeks the text is "26/52". The no-alternation article
// gives the same words as TexteNomAlternance instead of a fraction.
std::string TextePasAlternance(TNetBase* base, std::uint32_t alternance) {
  if (alternance == TAlternance::NumeroVide(base)) return TraduireOuCle("WinParametreEtablissementPeriodesAucune");
  return std::to_string(TAlternance::Numerateur(base, alternance)) + "/" +
         std::to_string(TAlternance::NombreSemainesAnnee(base));
}

std::uint32_t NumeroPeriodeLibre(TNetBase* base) {
  std::set<std::uint32_t> pris;
  for (const auto& [n, a] : TPeriode::Periodes(base, 3)) {
    // Both the root and the name must match: a default period that was renamed keeps its root but
    // no longer holds its number.
    if (LireTexteCourt(&a.LibelleRacine) != RacinePeriodeParDefaut) continue;
    if (const std::uint32_t k = rpNumeroParDefaut(LireTexteCourt(&a.Libelle)); k != 0) pris.insert(k);
  }
  // With "ZOK 1", "ZOK 2" and "ZOK 4" in use the answer is 3; with none in use it is 1.
  std::uint32_t libre = 1;
  while (pris.contains(libre)) ++libre;
  return libre;
}

std::uint32_t CouleurNouvellePeriode(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  std::array<std::uint32_t, 15> comptes{};
  for (const auto& [n, p] : TPeriode::Periodes(base, 3)) {
    if (p.DomainePeriode == TDomRp::AnneeEntiere()) continue;
    // Only exact palette colours are counted; a period with a colour chosen outside the palette
    // affects no count.
    for (std::size_t i = 0; i < comptes.size(); ++i)
      if (PaletteCouleursPeriodes[i] == p.Couleur) ++comptes[i];
  }
  // Colours are compared by value, with 0 as "nothing to avoid", so both arguments may be 0 or
  // equal.
  const auto evitee = [&](std::size_t i) {
    const std::uint32_t c = PaletteCouleursPeriodes[i];
    return (a != 0 && c == a) || (b != 0 && c == b);
  };
  std::size_t choisie = comptes.size();
  for (std::size_t i = 5; i < comptes.size(); ++i) {
    if (evitee(i)) continue;
    // The strict comparison keeps the earlier entry on a tie. If indexes 5 to 8 have counts 1, 0,
    // 2, 0 and index 6 is avoided, 5 is taken first, 7 does not beat it, and 8 replaces it.
    if (choisie == comptes.size() || comptes[i] < comptes[choisie]) choisie = i;
  }
  // At most two of the ten candidates can be avoided, so one is found; index 5 is only a guard for
  // the array access.
  return PaletteCouleursPeriodes[choisie < comptes.size() ? choisie : 5];
}

bool ModifierLibellePeriodeNumero(TNetBase* base, std::uint32_t periode, const std::string& libelle,
                                  TResultatParCode** resultat) {
  // Cut before the order is filled, to the same width that EditerNomPeriode uses when it searches
  // for a period of that name.
  const std::string texte = TexteCoupe(libelle, LargeurLibellePeriode);
  return rpChamp(base, "TOrdreModifierLibellePeriode", periode, resultat,
                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, texte); });
}

bool ModifierDomainePeriodeNumero(TNetBase* base, std::uint32_t periode, const TypeDomaineHebdomadaire& semaines,
                                  TResultatParCode** resultat) {
  // The whole week set travels as one 64-bit integer in field 0, replacing the old weeks instead
  // of adding to them.
  return rpChamp(base, "TOrdreModifierDomainePeriode", periode, resultat,
                 [&](TOrdreDBReseauModal* o) { o->SetInt64(0, TMethodesDomaine::VersInt64(semaines)); });
}

bool CreerPeriodeSurModele(TNetBase* base, const TypePeriode& modele, std::uint32_t calendrier, std::uint32_t& cree,
                           TResultatParCode** resultat) {
  // Cleared first, so a refused creation leaves 0 and not a number from an earlier call.
  cree = 0;
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenrePeriode, base, "TOrdreCreerPeriodeSurModele", 0);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    TypePeriode m = modele;
    // A model is often a record read from the table; its place and identity belong to the source
    // period and must not be carried into the new one.
    m.Position = 0;
    m.Ident = 0;
    // The record is copied byte by byte, so TypePeriode has to stay a plain structure without
    // pointers or strings of its own.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
    c->Modele.assign(p, p + sizeof m);
    c->SetCardinal(0, calendrier);
  }
  TResultatParCode* r = nullptr;
  const bool ok = ExecuterCreationGenre(o, &r);
  // The number is taken from the table's current row, so it must be read right after the creation,
  // before anything moves the table.
  if (ok) cree = NumeroCourantGenre(GenrePeriode, base);
  return rpFait(ok, r, resultat);
}

// Several orders run one after the other and a later refusal does not undo the earlier ones, so
// the caller must hold a transaction, as EditerNomPeriode does.
bool SeparerPeriodePartagee(TNetBase* base, std::uint32_t periode, std::uint32_t autre, std::uint32_t& copie,
                            TResultatParCode** resultat) {
  copie = 0;
  if (resultat != nullptr) *resultat = nullptr;
  // No other calendar, or a period that is not shared with it, is a success with nothing done and
  // copie at 0.
  if (autre == 0 || !TPeriode::ExisteRelation(base, periode, autre)) return true;
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  // Removed and not moved, because CreerPeriodeSurModele gives the copy its own no-alternation
  // relation with autre. The relations moved at the end are the ones left.
  if (const std::uint32_t r = ChercherRelationAlternancePeriodeCalendrier(base, vide, periode, autre); r != 0)
    if (!SupprimerRelationAlternancePeriodeCalendrier(base, r, false, resultat)) return false;
  TypePeriode modele;
  if (!TPeriode::LireArticle(base, periode, modele)) return false;
  // The copy needs a name of its own while the original still holds the old one: "Trim" becomes
  // "Trim1". After a rename EditerNomPeriode gives the copy the old name back.
  EcrireTexteCourt(&modele.Libelle, LargeurLibellePeriode, LireTexteCourt(&modele.Libelle) + "1");
  if (!CreerPeriodeSurModele(base, modele, autre, copie, resultat)) return false;
  return DeplacerRelationsAlternancesDePeriode(base, autre, periode, copie, resultat);
}

bool AfficherRefusPeriode(TNetBase* base, TResultatParCode* resultat) {
  // The text is copied out before the result is freed. A null result gives an empty text.
  std::string texte = resultat != nullptr ? resultat->Message() : std::string();
  Liberer(resultat);
  if (base != nullptr) (void)AfficherMessageDonnees(base->Contexte(), texte);
  // The constant false lets a transaction step return this call directly and so be rolled back.
  return false;
}

bool EtapePeriode(TNetBase* base, const std::function<bool(TResultatParCode**)>& procedure) {
  TResultatParCode* r = nullptr;
  // AfficherRefusPeriode takes over r and frees it, so it must not be freed again on this path.
  if (!procedure(&r)) return AfficherRefusPeriode(base, r);
  Liberer(r);
  return true;
}

std::uint32_t IPagePeriodes::CalendrierDeRang(TNetBase* base, std::int32_t rang) {
  return rang == 1 || rang == 2 ? TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang)) : 0;
}

void AjouterDebutPeriode(const TLignePeriode& ligne, TypeDomaineHebdomadaire& debuts) {
  const std::int32_t s = rpPremiere(ligne.Semaines);
  if (s > 1) debuts.Inclure(s);
}

void AjouterLigneSelectionnee(const TLignePeriode& ligne, std::int32_t position,
                              const std::vector<std::uint32_t>& periodes, std::vector<std::int32_t>& positions) {
  // The binary search needs periodes in ascending order; PeriodesSelectionnees qualifies because
  // it is filled from a set.
  if (std::binary_search(periodes.begin(), periodes.end(), ligne.Periode)) positions.push_back(position);
}

// ---------------------------------------------------------------------------
// TReglesPeriodes

TReglesPeriodes::TReglesPeriodes(TContexteApplication& contexte, IPagePeriodes& page)
    : Contexte(contexte), Parametres(ContexteParametres(contexte)), Page(page) {}

TNetBase* TReglesPeriodes::Base() const { return Contexte.BaseCourante(); }

// Asked of the page and not of the base directly, so that a page can substitute its own choice of
// calendars.
std::uint32_t TReglesPeriodes::Calendrier(std::int32_t rang) { return Page.CalendrierDeRang(Base(), rang); }

// The pointer leads into the parameters context and is valid only until the rank's list is rebuilt
// or freed. Callers must handle null, which also covers a wrong rank.
std::vector<TLignePeriode>* TReglesPeriodes::ListeDeRang(std::int32_t rang) {
  if (rang != 1 && rang != 2) return nullptr;
  auto& l = Parametres.Periodes.ListesPeriodesTemporaires[static_cast<std::size_t>(rang - 1)];
  return l.has_value() ? &*l : nullptr;
}

void TReglesPeriodes::ConstruireListePeriodesCalendrier(std::int32_t rang) {
  if (rang != 1 && rang != 2) return;
  TNetBase* base = Base();
  auto& liste = Parametres.Periodes.ListesPeriodesTemporaires[static_cast<std::size_t>(rang - 1)];
  // Dropped before the checks, so with no base or no calendar the old rows do not linger.
  liste.reset();
  if (base == nullptr) return;
  const std::uint32_t calendrier = Calendrier(rang);
  if (calendrier == 0) return;
  // The namespace is spelled out because this method has the same name and would hide the free
  // function.
  brevanor::ConstruireListePeriodesCalendrier(base, rang, calendrier, 0, GrilleDeBase(base).SemainesFeriees);
  std::vector<TLignePeriode> lignes;
  for (const TEntreePeriodeTemporaire& e : ListePeriodesTemporaire(base, rang)) {
    TypePeriode p;
    (void)TPeriode::LireArticle(base, e.Periode, p);
    // The values are matched to the fields of TLignePeriode by position, so their order must
    // follow its declaration. Colour and closed state come from the period's record, the rest from
    // the temporary entry.
    lignes.push_back({e.Libelle, e.Abreviation, e.Semaines, e.Alternance, static_cast<std::int32_t>(e.NombreSemaines),
                      static_cast<std::int32_t>(e.Cle), p.Couleur, e.Periode, p.EstCloturee != 0});
  }
  if (!lignes.empty()) liste = std::move(lignes);
}

void TReglesPeriodes::LibererListesPeriodes() {
  for (auto& l : Parametres.Periodes.ListesPeriodesTemporaires) l.reset();
}

std::vector<const TLignePeriode*> TReglesPeriodes::LignesAffichees(std::int32_t rang) {
  std::vector<const TLignePeriode*> lignes;
  if (const auto* liste = ListeDeRang(rang))
    for (const TLignePeriode& l : *liste) lignes.push_back(&l);
  // Stability matters: rows with equal keys keep the order of the list. The rows themselves do not
  // move, and the pointers die with the list.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLignePeriode* a, const TLignePeriode* b) { return a->Cle < b->Cle; });
  return lignes;
}

// Only Cle changes; LignesAffichees applies the order afterwards. Most keys are a main value times
// 100 plus a week number or count, which stays below 100 and so only settles ties.
void TReglesPeriodes::TrierListePeriodes(std::int32_t rang, std::int32_t colonne) {
  auto* liste = ListeDeRang(rang);
  if (liste == nullptr) return;
  TNetBase* base = Base();
  // The abbreviation order (abbreviation, then weeks) and the alternations' code order.
  std::vector<std::size_t> parAbreviation(liste->size());
  for (std::size_t i = 0; i < parAbreviation.size(); ++i) parAbreviation[i] = i;
  std::stable_sort(parAbreviation.begin(), parAbreviation.end(), [&](std::size_t a, std::size_t b) {
    const int c = platform::ComparerTexteLocale((*liste)[a].Abreviation, (*liste)[b].Abreviation);
    if (c != 0) return c < 0;
    return rpPremiere((*liste)[a].Semaines) < rpPremiere((*liste)[b].Semaines);
  });
  std::vector<std::int32_t> rangAbreviation(liste->size());
  // Turns the sorted indexes into a rank for each row. Abbreviations B, A, C sort as indexes 1, 0,
  // 2, which gives the rows ranks 2, 1, 3.
  for (std::size_t k = 0; k < parAbreviation.size(); ++k) rangAbreviation[parAbreviation[k]] = static_cast<std::int32_t>(k + 1);
  std::map<std::uint32_t, std::int32_t> rangAlternance;
  std::int32_t k = 0;
  (void)TAlternance::PourChaque(base, 3, [&](std::uint32_t n, const TypeAlternance&) {
    rangAlternance[n] = ++k;
    return false;
  });
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  for (std::size_t i = 0; i < liste->size(); ++i) {
    TLignePeriode& l = (*liste)[i];
    const std::int32_t f = rpPremiere(l.Semaines), d = TMethodesDomaine::DerniereSemaine(l.Semaines);
    const std::int32_t w = l.SemainesOuvrees;
    switch (colonne) {
      // A 24-bit colour fits: 16777215 * 100 + 52 is 1677721552, below the limit of a signed
      // 32-bit integer.
      case 1: l.Cle = static_cast<std::int32_t>(l.Couleur) * 100 + f; break;
      // The list is already in name order, so a row's place in it serves as the key.
      case 2: l.Cle = static_cast<std::int32_t>(i + 1); break;
      case 3: l.Cle = rangAbreviation[i]; break;
      case 5: l.Cle = d * 100 + w; break;
      case 6: l.Cle = w * 100 + f; break;
      case 7: {
        const auto p = rangAlternance.find(l.Alternance);
        // Without a known alternation the key is the first week alone, below 100, so these rows
        // come before those with an alternation, whose keys start above 100.
        l.Cle = l.Alternance == vide || p == rangAlternance.end() ? f : p->second * 100 + f;
        break;
      }
      // Open periods come first, by first week, then closed ones: an open period from week 40 gets
      // 40, a closed one from week 3 gets 103.
      case 8: l.Cle = (l.Cloturee ? 100 : 0) + f; break;
      // Start date order, worked weeks breaking ties: first week 36 with 14 worked weeks gives
      // 3614.
      default: l.Cle = f * 100 + w; break;
    }
  }
}

std::uint32_t TReglesPeriodes::CollecterSelectionListe(std::int32_t rang, const std::vector<std::int32_t>& positions) {
  PeriodesSelectionnees.clear();
  if (rang != 1 && rang != 2) return 0;
  // Positions refer to what is displayed, so they must be resolved with the same sort keys that
  // were in force when the rows were selected.
  const auto lignes = LignesAffichees(rang);
  std::set<std::uint32_t> periodes;
  std::uint32_t derniere = 0;
  for (const std::int32_t p : positions) {
    if (p < 1 || static_cast<std::size_t>(p) > lignes.size()) continue;
    // The last valid position wins, not the highest number. If row 3 holds period 40 and row 1
    // period 12, positions 3 then 1 select {12, 40} and return 12.
    derniere = lignes[static_cast<std::size_t>(p - 1)]->Periode;
    periodes.insert(derniere);
  }
  PeriodesSelectionnees.assign(periodes.begin(), periodes.end());
  if (derniere != 0)
    if (TNetGenre* t = TablePeriodes(Base())) (void)t->AllerA(derniere);
  return derniere;
}

bool TReglesPeriodes::EditerNomPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                       const TEditeurTextePeriode& editeur) {
  TNetBase* base = Base();
  const std::uint32_t p = CollecterSelectionListe(rang, positions);
  TypePeriode article;
  // Nothing has changed at this point or when the editor is cancelled, so both exits skip the page
  // refresh.
  if (p == 0 || !TPeriode::LireArticle(base, p, article) || article.EstCloturee != 0 || !editeur) return false;
  const std::string ancien = LireTexteCourt(&article.Libelle);
  std::string texte = ancien;
  if (!editeur(texte, LargeurLibellePeriode)) return false;
  const std::string nom = rpRogner(texte);
  const std::uint32_t c = Calendrier(rang), autre = Calendrier(rang == 1 ? 2 : 1);
  bool change = false;
  (void)EssayerDansTransaction(base, [&] {
    std::uint32_t copie = 0;
    // The split comes first: a shared period is one record, and renaming it directly would rename
    // it in the other calendar too.
    if (!EtapePeriode(base, [&](TResultatParCode** r) { return SeparerPeriodePartagee(base, p, autre, copie, r); }))
      return false;
    TResultatParCode* refus = nullptr;
    // Called without EtapePeriode because a refusal is not yet final here: it may mean that the
    // name is taken, which leads to a join.
    if (ModifierLibellePeriodeNumero(base, p, nom, &refus)) {
      Liberer(refus);
      // The old name is free only once p has been renamed, so the copy can take it now and the
      // other calendar goes on showing the name it had.
      if (copie != 0 &&
          !EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, copie, ancien, r); }))
        return false;
      // In a personalised calendar the root follows the name. Elsewhere it stays, so
      // NumeroPeriodeLibre can still tell periods of the default root.
      if (TCalendrier::EstPersonnalise(base, c) && !EtapePeriode(base, [&](TResultatParCode** r) {
            return rpChamp(base, "TOrdreModifierLibelleRacinePeriode", p, r, [&](TOrdreDBReseauModal* o) {
              o->SetChaine(0, TexteCoupe(nom, LargeurLibellePeriode));
            });
          }))
        return false;
      change = true;
      return true;
    }
    // Another period of that name: the two calendars come to share one period.
    const std::uint32_t q = rpAutreDeNom(base, TexteCoupe(nom, LargeurLibellePeriode), p);
    // No period bears the name, so the refusal had another cause: it is shown, and false undoes
    // the split as well.
    if (q == 0) return AfficherRefusPeriode(base, refus);
    Liberer(refus);
    return EtapePeriode(base, [&](TResultatParCode** r) {
      // The higher standing survives. With 1 against 0, p takes the place of q in autre; on a tie,
      // or without another calendar, q takes the place of p in c.
      return autre != 0 && rpStatut(base, p, c) > rpStatut(base, q, autre)
                 ? RemplacerPeriodeDansCalendrier(base, q, autre, p, 0, r)
                 : RemplacerPeriodeDansCalendrier(base, p, c, q, 0, r);
    });
  });
  // Refreshed after the transaction has ended, whether it was kept or rolled back, so the page
  // shows the base's final state.
  Page.ActualiserPeriodes();
  Page.ActualiserChoixPeriodes();
  return change;
}

bool TReglesPeriodes::EditerAbreviationPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                               const TEditeurTextePeriode& editeur) {
  TNetBase* base = Base();
  const std::uint32_t p = CollecterSelectionListe(rang, positions);
  TypePeriode article;
  if (p == 0 || !TPeriode::LireArticle(base, p, article) || article.EstCloturee != 0 || !editeur) return false;
  std::string texte = LireTexteCourt(&article.Abreviation);
  bool change = false;
  if (editeur(texte, LargeurAbreviationPeriode)) {
    // Trimmed before it is cut, so leading blanks do not use up the few characters allowed.
    const std::string abreviation = TexteCoupe(rpRogner(texte), LargeurAbreviationPeriode);
    change = EtapePeriode(base, [&](TResultatParCode** r) {
      return rpChamp(base, "TOrdreModifierAbreviationPeriode", p, r,
                     [&](TOrdreDBReseauModal* o) { o->SetChaine(0, abreviation); });
    });
  }
  Page.ActualiserPeriodes();
  Page.ActualiserChoixPeriodes();
  return change;
}

bool TReglesPeriodes::ChoisirAlternancePeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                               const TDialogueAlternancePeriode& dialogue) {
  TNetBase* base = Base();
  const std::uint32_t p = CollecterSelectionListe(rang, positions);
  TPositionGardee garde(TAlternance::Table(base));
  // A list shared through the parameters context: filled for the time of the dialogue and emptied
  // afterwards, and left empty when the method stops early.
  auto& proposees = Parametres.Periodes.AlternancesProposees;
  proposees.clear();
  if (p == 0 || TPeriode::EstCloturee(base, p) || !dialogue) return false;
  (void)TAlternance::PourChaque(base, 3, [&](std::uint32_t n, const TypeAlternance&) {
    proposees.push_back(n);
    return false;
  });
  std::uint32_t choisie = 0;
  // A validated dialogue that leaves choisie at 0 counts as no choice, and no order is run.
  if (dialogue(proposees, choisie) && choisie != 0)
    (void)EtapePeriode(base, [&](TResultatParCode** r) { return ModifierAlternancePeriode(base, p, choisie, r); });
  Page.ActualiserPeriodes();
  proposees.clear();
  return false;
}

bool TReglesPeriodes::ChoisirCouleurPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                            const TDialogueCouleurPeriode& dialogue) {
  TNetBase* base = Base();
  const std::uint32_t p = CollecterSelectionListe(rang, positions);
  TypePeriode article;
  // Closed periods are accepted here, unlike in the name, abbreviation and alternation edits.
  if (p == 0 || !TPeriode::LireArticle(base, p, article) || !dialogue) return false;
  std::uint32_t couleur = article.Couleur;
  bool change = false;
  if (dialogue(couleur))
    change = EtapePeriode(base, [&](TResultatParCode** r) {
      return rpChamp(base, "TOrdreModifierCouleurPeriode", p, r,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, couleur); });
    });
  Page.ActualiserPeriodes();
  return change;
}

bool TReglesPeriodes::BasculerCloturePeriode(std::int32_t rang, const std::vector<std::int32_t>& positions) {
  TNetBase* base = Base();
  const std::uint32_t p = CollecterSelectionListe(rang, positions);
  TypePeriode article;
  if (p == 0 || !TPeriode::LireArticle(base, p, article)) return false;
  // The state to reach, the reverse of the stored one; the order and the week sets below both use
  // it.
  const bool cloturee = article.EstCloturee == 0;
  // The order runs first, so that a refusal leaves the closed weeks in memory as they were.
  if (!EtapePeriode(base, [&](TResultatParCode** r) {
        return rpChamp(base, "TOrdreModifierEstClotureePeriode", p, r,
                       [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, cloturee ? 1 : 0); });
      })) {
    Page.ActualiserPeriodes();
    return false;
  }
  // The closed weeks of each rank follow the new state; set 0 is their union.
  if (TParametresEvaluation* etat = ParametresEvaluation(base)) {
    auto& ensembles = etat->SemainesCloturees;
    // Index 0 is the union and 1 and 2 are the ranks, so three sets must exist before they are
    // indexed.
    if (ensembles.size() < 3) ensembles.resize(3);
    const auto suivre = [&](std::int32_t k) {
      auto& e = ensembles[static_cast<std::size_t>(k)];
      e = cloturee ? (e | article.DomainePeriode) : (e - article.DomainePeriode);
    };
    suivre(rang);
    const std::int32_t autreRang = rang == 1 ? 2 : 1;
    const std::uint32_t autre = Calendrier(autreRang);
    // A shared period is closed in both calendars at once, so the other rank's set must follow
    // too.
    if (autre != 0 && TPeriode::ExisteRelation(base, p, autre)) suivre(autreRang);
    const std::uint32_t nombre = std::min<std::uint32_t>(TCalendrier::Nombre(base), 2);
    // Rebuilt from nothing because a reopened week may still be closed in the other rank: with {5}
    // and {5, 6}, removing 5 from the first must leave 5 in the union.
    ensembles[0] = TDomRp{};
    for (std::uint32_t k = 1; k <= nombre; ++k) ensembles[0] = ensembles[0] | ensembles[k];
  }
  Page.ActualiserPeriodes();
  return true;
}

}  // namespace brevanor
