/*
 * Keeps the state of a page on sites and travel times and turns user actions into writes to the
 * base. Actualiser copies the stored settings into public fields and lists; an index given to an
 * action refers to those lists as last filled. Actions on the settings go through Modifier, which
 * writes, corrects the breaks and reads the settings again. The travel rows are a separate
 * snapshot that Actualiser does not touch: ReconstruireTrajets builds them, and BasculerTrajet
 * changes the travels without going through Modifier.
 */
#include "ui/parameters/models/PageSites.h"

#include <algorithm>

#include "model/establishment/TrajetsSites.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Sites.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/parameters/models/ListesParametres.h"

namespace brevanor {

TPageSites::TPageSites(TContexteApplication& contexte, IServicesPageSites& services, bool consultation)
    : Consultation(consultation), Contexte(contexte), Services(services) {
  Actualiser();
}

// 3 steps a day give min(2, 3) = 2 and 10 give 3; zero steps would give -1, which the outer max
// turns into 0, so "0" is offered in every case.
std::int32_t TPageSites::PlusGrandMaximum(std::int32_t pasParJour) { return std::max(0, std::min(pasParJour - 1, 3)); }

TNetBase* TPageSites::Base() const { return Contexte.BaseCourante(); }

const char* TPageSites::CleEtatGestion() const {
  return GestionActivee() ? "FicEtatGestionSiteActivee" : "FicEtatGestionSiteInactive";
}

// The second reading picks up the corrections just written. The transaction's result is dropped:
// after a failure the page shows what the settings hold. In consultation the breaks appear as
// stored, uncorrected.
void TPageSites::Creation() {
  Actualiser();
  if (!Consultation) (void)EssayerDansTransaction(Base(), [&] { return NormaliserPauses(); });
  Actualiser();
  ReconstruireTrajets();
  Services.RafraichirGrillesAffichage();
}

void TPageSites::Actualiser() {
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return;
  S = static_cast<std::int32_t>(infos->PasParJour);
  Mode = LireChamp<ChampModeChangementSite>(*infos);
  NombreSites = Base() != nullptr ? TSite::Nombre(Base()) : 0;
  Maxima.clear();
  for (std::int32_t m = 0; m <= PlusGrandMaximum(S); ++m) Maxima.push_back(std::to_string(m));
  // With 3 steps a day the list stops at "2", so a stored maximum of 3 selects nothing (-1) and
  // stays unchanged in the settings.
  const auto item = [&](std::int32_t v) { return v >= 0 && v < static_cast<std::int32_t>(Maxima.size()) ? v : -1; };
  MaxProfesseurs = item(LireChamp<ChampMaxChangementsSiteProfesseurs>(*infos));
  MaxClasses = item(LireChamp<ChampMaxChangementsSiteClasses>(*infos));
  // All the breaks are copied first because the next loop looks at both neighbours of a break.
  for (std::size_t p = 0; p < NombrePauses; ++p) {
    const TPauseSite lue = PauseSite(*infos, static_cast<std::uint32_t>(p));
    Pauses[p].Active = lue.Active;
    Pauses[p].Place = lue.Place;
  }
  const bool surPauses = Mode == SurPauses;
  for (std::size_t p = 0; p < NombrePauses; ++p) {
    TPause& b = Pauses[p];
    // Break 1's panel in mode 2; the next one's while the one before is active and before
    // the day's last step boundary.
    b.PanneauActif = surPauses && (p == 0 || (Pauses[p - 1].Active && Pauses[p - 1].Place < S - 1));
    b.ListeVisible = surPauses && b.Active;
    b.Liste.clear();
    b.Selection = -1;
    // Break 1 always has its list; the others only while active.
    if (p != 0 && !b.Active) continue;
    b.PremierPas = p == 0 ? 1 : Pauses[p - 1].Place + 1;
    // The list ends one step before an active next break. With S = 10 and active breaks at 3 and
    // 6, the first offers steps 1 to 5 and selects item 3 - 1 = 2, while the second starts at step
    // 4.
    const std::int32_t dernier = p + 1 < NombrePauses && Pauses[p + 1].Active ? Pauses[p + 1].Place - 1 : S - 1;
    for (std::int32_t pas = std::max(b.PremierPas, 0); pas <= dernier && pas <= S; ++pas)
      b.Liste.push_back(TexteHeurePlace(Contexte, 0, static_cast<std::uint32_t>(pas)));
    const std::int32_t s = b.Place - b.PremierPas;
    b.Selection = s >= 0 && s < static_cast<std::int32_t>(b.Liste.size()) ? s : -1;
  }
}

void TPageSites::ReconstruireTrajets() {
  Trajets.clear();
  TNetBase* base = Base();
  if (base == nullptr) return;
  std::vector<std::pair<std::uint32_t, std::string>> sites;
  (void)TSite::PourChaqueSite(base, 3, [&](std::uint32_t site, const TypeSite&) {
    sites.emplace_back(site, TSite::NomSite(base, site));
    return false;
  });
  for (const auto& [a, nomA] : sites)
    for (const auto& [b, nomB] : sites) {
      if (a == b) continue;
      TLigneTrajet l{.SiteDepart = a, .SiteArrivee = b, .NomDepart = nomA, .NomArrivee = nomB};
      // The search leaves the travel it found as the table's current record, whose number is read
      // straight after. A pair without a travel keeps the row's defaults: Existe false, number 0,
      // duration 0.
      if (ChercherTrajetSite(base, a, b)) {
        l.Existe = true;
        l.Trajet = NumeroCourantTable(TableTrajetsSites(base));
        l.Duree = LireTrajetSite(base, l.Trajet).DureeTrajet;
        l.TexteDuree = TexteDureeTrajet(base, l.Trajet);
      }
      Trajets.push_back(std::move(l));
    }
  // The name index's order, kept for equal names.
  std::stable_sort(Trajets.begin(), Trajets.end(), [](const TLigneTrajet& x, const TLigneTrajet& y) {
    return x.NomDepart != y.NomDepart ? x.NomDepart < y.NomDepart : x.NomArrivee < y.NomArrivee;
  });
}

bool TPageSites::EcrirePause(std::size_t pause, bool active, std::int32_t place) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  return ReglageReussi(SetPauseSite(Contexte, *infos, static_cast<std::uint32_t>(pause), {active, place}));
}

// Starts from the settings and not from Pauses, which still holds the state before the work when
// Modifier calls this.
bool TPageSites::NormaliserPauses() {
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  const std::uint8_t mode = LireChamp<ChampModeChangementSite>(*infos);
  const std::int32_t s = static_cast<std::int32_t>(infos->PasParJour);
  std::array<TPauseSite, NombrePauses> p{};
  for (std::size_t i = 0; i < NombrePauses; ++i) p[i] = PauseSite(*infos, static_cast<std::uint32_t>(i));
  if (mode == SurPauses) p[0].Active = true;
  // Going upwards lets the change cascade: an inactive second break switches off the third in the
  // same pass.
  for (std::size_t i = 1; i < NombrePauses; ++i)
    if (!p[i - 1].Active) p[i].Active = false;
  // An active break lies in the day, after the one before it: a break switched on after its
  // place was pushed past the day comes back to the first step it may take.
  for (std::size_t i = 0; i < NombrePauses; ++i) {
    if (!p[i].Active) continue;
    // With s = 8, a first break at 3 and a second stored at 9, premier is 4 and 9 is past 7, so
    // the second moves to 4. The order matters: each break is measured from the one before,
    // already corrected.
    const std::int32_t premier = i == 0 ? 1 : p[i - 1].Place + 1;
    if (p[i].Place < premier || p[i].Place > s - 1) p[i].Place = std::min(premier, std::max(s - 1, 1));
  }
  for (std::size_t i = 0; i < NombrePauses; ++i)
    if (!EcrirePause(i, p[i].Active, p[i].Place)) return false;
  return true;
}

// Answers true only if the transaction succeeded and the site parameters differ from those before
// it, so choosing the value already set gives false. The corrections are skipped when the work
// fails, but the page is read again either way.
bool TPageSites::Modifier(const std::function<bool()>& travail) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr || Consultation) return false;
  const auto avant = infos->ParametresSite;
  const bool fait = EssayerDansTransaction(Base(), [&] { return travail() && NormaliserPauses(); });
  Actualiser();
  return fait && infos->ParametresSite != avant;
}

bool TPageSites::CocherGestion(bool coche, const std::function<void()>& creerSite) {
  if (Consultation) return false;
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  if (coche && Base() != nullptr && TSite::Nombre(Base()) == 1) {
    // The creation of a site (the sites list's own), then the mode by the number of sites.
    if (creerSite) creerSite();
    Actualiser();
    ReconstruireTrajets();
    // Counted again because creerSite may be empty or may have added nothing; the box then counts
    // as unticked and SansGestion is written.
    coche = Base() != nullptr && TSite::Nombre(Base()) > 1;
  }
  const bool fait = Modifier(
      [&] { return ReglageReussi(SetModeChangementSite(Contexte, *infos, coche ? ATourMoment : SansGestion)); });
  // Done whatever Modifier answered, since a site may have been created above even if the mode
  // stayed the same.
  ReconstruireTrajets();
  Services.RafraichirGrillesAffichage();
  Services.ActualiserCatalogueColonnes();
  Services.ActualiserListeGenreCourant();
  Services.ActualiserAffichages();
  return fait;
}

bool TPageSites::ChoisirMode(std::uint8_t mode) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  if (mode != ATourMoment && mode != SurPauses) mode = SansGestion;
  return Modifier([&] { return ReglageReussi(SetModeChangementSite(Contexte, *infos, mode)); });
}

bool TPageSites::ChoisirPause(std::size_t pause, std::int32_t index) {
  if (pause >= NombrePauses || index < 0 || index >= static_cast<std::int32_t>(Pauses[pause].Liste.size()))
    return false;
  return Modifier([&] {
    std::array<std::int32_t, NombrePauses> place{};
    for (std::size_t i = 0; i < NombrePauses; ++i) place[i] = Pauses[i].Place;
    // Item 4 of the first break is step 4 + 1 = 5; if the later breaks are stored at 3 and 4, they
    // move to 6 and 7.
    place[pause] = index + (pause == 0 ? 1 : place[pause - 1] + 1);
    // The breaks after it pushed one step after the one before them.
    for (std::size_t i = pause + 1; i < NombrePauses; ++i)
      if (place[i - 1] >= place[i]) place[i] = place[i - 1] + 1;
    // Pauses still holds the old places here, which shows what moved. An inactive break pushed
    // past the day is stored so; NormaliserPauses corrects only active ones.
    for (std::size_t i = pause; i < NombrePauses; ++i)
      if (place[i] != Pauses[i].Place && !EcrirePause(i, Pauses[i].Active, place[i])) return false;
    return true;
  });
}

bool TPageSites::BasculerPause(std::size_t pause) {
  // The first break cannot be switched: in mode SurPauses NormaliserPauses would turn it on again.
  if (pause == 0 || pause >= NombrePauses || !Pauses[pause].PanneauActif) return false;
  return Modifier([&] { return EcrirePause(pause, !Pauses[pause].Active, Pauses[pause].Place); });
}

bool TPageSites::ChoisirMaximum(bool professeurs, std::int32_t index) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr || index < 0 || index >= static_cast<std::int32_t>(Maxima.size())) return false;
  return Modifier([&] {
    return ReglageReussi(professeurs ? SetMaxChangementsSiteProfesseurs(Contexte, *infos, index)
                                     : SetMaxChangementsSiteClasses(Contexte, *infos, index));
  });
}

bool TPageSites::BasculerTrajet(std::size_t ligne) {
  TNetBase* base = Base();
  if (Consultation || base == nullptr || ligne >= Trajets.size()) return false;
  const TLigneTrajet l = Trajets[ligne];
  // Stays Echouee when the row's travel can no longer be found in the base; the rebuild below then
  // brings the row up to date.
  std::int32_t r = TOperationsSites::Echouee;
  if (l.Existe) {
    if (ChercherTrajetSite(base, l.SiteDepart, l.SiteArrivee))
      r = TOperationsSites::SupprimerTrajetSiteCourant(Contexte, base);
  } else {
    r = TOperationsSites::CreerTrajetSite(Contexte, base, l.SiteDepart, l.SiteArrivee, 0);
  }
  ReconstruireTrajets();
  return r == TOperationsSites::Reussie;
}

// The starting row is not examined, so -1 going down begins at row 0.
std::int32_t TPageSites::LigneAvecTrajet(std::int32_t depuis, bool descendre) const {
  const auto n = static_cast<std::int32_t>(Trajets.size());
  for (std::int32_t i = descendre ? depuis + 1 : depuis - 1; i >= 0 && i < n; i += descendre ? 1 : -1)
    if (Trajets[static_cast<std::size_t>(i)].Existe) return i;
  return -1;
}

std::int32_t TPageSites::LigneDureeSuivante(std::size_t ligne, int resultat) const {
  if (resultat == 1) return static_cast<std::int32_t>(ligne);
  if (resultat < 3) return -1;
  // Looks no further than the next travel: with travels on rows 1, 2 and 4 and row 2 already
  // timed, row 1 gives -1 even if row 4 has no duration.
  const std::int32_t suivante = LigneAvecTrajet(static_cast<std::int32_t>(ligne), true);
  // The editing goes on only onto a travel not timed yet.
  if (suivante < 0 || Trajets[static_cast<std::size_t>(suivante)].Duree != 0) return -1;
  return suivante;
}

}  // namespace brevanor
