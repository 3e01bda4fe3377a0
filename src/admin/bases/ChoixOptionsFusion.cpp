/*
 * Builds the lists the merge option window displays, keeps the user's choices, and copies them
 * into the run's options. The flags received at construction decide which panels show and, again
 * in Appliquer, which options are written, so the fields of a panel that was not offered keep
 * their values. The receiving period is held as a calendar number plus a set of weeks, not as a
 * row index, so the checked state of titles and rows is worked out by comparison. Chosen sessions
 * are flags held in parallel with the session lists.
 */
#include "admin/bases/ChoixOptionsFusion.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/reference/Etablissements.h"
#include "model/reference/year/ListesPeriodes.h"
#include "model/reference/year/Periodes.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

// False for a list without periods. One closed period is enough to make CliquerTitrePeriodes
// refuse the whole calendar.
bool TListePeriodesFusion::AvecCloture() const {
  return std::any_of(Periodes.begin(), Periodes.end(), [](const TPeriodeChoixFusion& p) { return p.Cloturee; });
}

// Kind "LYC", name "Nord" and number "1234567AB" give the line "LYC Nord - 1234567AB" and the code
// "1234567A". The table is tested before the record is looked up in it.
std::optional<TEtablissementFusion> EtablissementFusion(TNetBase* base, std::uint32_t etablissement) {
  if (base == nullptr || etablissement == 0 || TEtablissement::Table(base) == nullptr ||
      !TEtablissement::Existe(base, etablissement))
    return std::nullopt;
  const std::string numero = TEtablissement::GetNumeroRNE(base, etablissement);
  const std::string genre = TEtablissement::GetGenre(base, etablissement);
  return TEtablissementFusion{(genre.empty() ? std::string() : genre + " ") +
                                  TEtablissement::GetNom(base, etablissement) + " - " + numero,
                              numero.substr(0, 8)};
}

std::vector<TListePeriodesFusion> ListesPeriodesFusion(TNetBase* base) {
  std::vector<TListePeriodesFusion> listes;
  const bool plusieurs = TCalendrier::Nombre(base) > 1;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // With another kind of base the hints are counted from day 0.
  const double debutAnnee = zok != nullptr ? zok->Infos().DebutAnnee() : 0;
  // The position in the result is not the rank: when the calendar of rank 1 has no period, that of
  // rank 2 comes first. Callers must therefore read the calendar number from the list itself.
  for (std::uint32_t rang = 1; rang <= 2; ++rang) {
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang);
    if (calendrier == 0) continue;
    TListePeriodesFusion l;
    l.Calendrier = calendrier;
    l.Titre = TraduireOuCle("FicCreateCalendrier");
    if (plusieurs) l.Titre += " " + TCalendrier::GetNom(base, calendrier);
    for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendrier, false)) {
      TypePeriode a;
      if (!TPeriode::LireArticle(base, p, a)) continue;
      const std::string nom = TPeriode::GetNom(base, p);
      l.Periodes.push_back({nom, a.DomainePeriode, a.Couleur, a.EstCloturee != 0,
                            nom + " (" + TexteDateDebutPeriode(a.DomainePeriode, debutAnnee, 0) + " - " +
                                TexteDateFinPeriode(a.DomainePeriode, debutAnnee, 0) + ") "});
    }
    if (!l.Periodes.empty()) listes.push_back(std::move(l));
  }
  return listes;
}

// The choice vectors take their size from the members, since the parameters have already been
// moved from. This relies on the session lists being declared before the choice vectors in the
// class.
TModeleChoixOptionsFusion::TModeleChoixOptionsFusion(const TOptionsFusionZoK& options,
                                                     std::vector<TListePeriodesFusion> periodes,
                                                     std::vector<TSessionFusion> conseils,
                                                     std::vector<TSessionFusion> rencontres)
    : CodeEtablissement(options.CodeEtablissement),
      Drapeaux_(options.Drapeaux),
      Periodes_(std::move(periodes)),
      Conseils_(std::move(conseils)),
      Rencontres_(std::move(rencontres)),
      ConseilsChoisis_(Conseils_.size(), false),
      RencontresChoisies_(Rencontres_.size(), false) {
  // Dates that differ: no calendar, the whole year; a period to choose: nothing chosen.
  if (PanneauDates()) Semaines_ = TypeDomaineHebdomadaire::AnneeEntiere();
}

bool TModeleChoixOptionsFusion::PanneauSessions() const {
  return PanneauDates() && (!Conseils_.empty() || !Rencontres_.empty());
}

// Different calendars win when both flags are set, the same precedence as in PanneauPeriodes.
std::string TModeleChoixOptionsFusion::CleAbsences() const {
  if ((Drapeaux_ & FusionCalendriersDifferents) != 0) return "FicChoixOptionsFusionAbsDansLAnnee";
  if ((Drapeaux_ & FusionPeriodeAChoisir) != 0) return "FicChoixOptionsFusionAbsDansPeriode";
  return "FicChoixOptionsFusionAbs";
}

// A click on a closed period leaves the former choice in place. An index outside the lists throws,
// through at().
void TModeleChoixOptionsFusion::CliquerPeriode(std::size_t liste, std::size_t periode) {
  const TListePeriodesFusion& l = Periodes_.at(liste);
  const TPeriodeChoixFusion& p = l.Periodes.at(periode);
  if (p.Cloturee) return;
  Calendrier_ = l.Calendrier;
  Semaines_ = p.Semaines;
}

void TModeleChoixOptionsFusion::CliquerTitrePeriodes(std::size_t liste) {
  const TListePeriodesFusion& l = Periodes_.at(liste);
  if (l.AvecCloture()) return;
  Calendrier_ = l.Calendrier;
  Semaines_ = TypeDomaineHebdomadaire::AnneeEntiere();
}

// Calendar 0 means that nothing is chosen yet. The weeks alone cannot tell, because the
// constructor may already have set them to the whole year.
bool TModeleChoixOptionsFusion::TitreCoche(std::size_t liste) const {
  return Calendrier_ != 0 && Periodes_.at(liste).Calendrier == Calendrier_ &&
         Semaines_ == TypeDomaineHebdomadaire::AnneeEntiere();
}

// Rows are matched by their weeks, so two periods of one calendar with the same weeks show checked
// together, and a period covering the whole year is checked along with its title.
bool TModeleChoixOptionsFusion::PeriodeCochee(std::size_t liste, std::size_t periode) const {
  const TListePeriodesFusion& l = Periodes_.at(liste);
  return Calendrier_ != 0 && l.Calendrier == Calendrier_ && l.Periodes.at(periode).Semaines == Semaines_;
}

// One satisfied condition is enough when both flags are set. With the different calendars flag
// alone, the button waits for the "add the courses" box; with the period flag alone, it needs a
// calendar present in the lists and at least one week.
bool TModeleChoixOptionsFusion::FusionnerActif() const {
  const bool dates = (Drapeaux_ & FusionCalendriersDifferents) != 0;
  const bool periode = (Drapeaux_ & FusionPeriodeAChoisir) != 0;
  if (!dates && !periode) return true;
  return (dates && AjouterCours_) ||
         (periode && Calendrier_ != 0 &&
          std::any_of(Periodes_.begin(), Periodes_.end(), [&](const auto& l) { return l.Calendrier == Calendrier_; }) &&
          !Semaines_.EstVide());
}

bool TModeleChoixOptionsFusion::SessionChoisie(int liste, std::size_t i) const { return Choix(liste).at(i); }

// The test for an empty list is needed because all_of answers true on an empty range.
bool TModeleChoixOptionsFusion::TousChoisis(int liste) const {
  const std::vector<bool>& c = Choix(liste);
  return !c.empty() && std::all_of(c.begin(), c.end(), [](bool b) { return b; });
}

void TModeleChoixOptionsFusion::CliquerSession(int liste, std::size_t i) {
  std::vector<bool>& c = Choix(liste);
  c.at(i) = !c.at(i);
}

// With 2 sessions chosen out of 3, a click chooses all 3; with 3 out of 3, it clears them. The
// state is read before the vector is overwritten.
void TModeleChoixOptionsFusion::CliquerTitreSessions(int liste) {
  const bool tous = TousChoisis(liste);
  std::vector<bool>& c = Choix(liste);
  std::fill(c.begin(), c.end(), !tous);
}

// Checked from the first chosen session on, unlike the title, which needs them all.
bool TModeleChoixOptionsFusion::CaseSessions(int liste) const {
  const std::vector<bool>& c = Choix(liste);
  return std::any_of(c.begin(), c.end(), [](bool b) { return b; });
}

// Checking the box keeps a partial choice: only a list with nothing chosen is filled. Unchecking
// clears it in every case.
void TModeleChoixOptionsFusion::CocherCaseSessions(int liste, bool v) {
  std::vector<bool>& c = Choix(liste);
  if (!v)
    std::fill(c.begin(), c.end(), false);
  else if (!CaseSessions(liste))
    std::fill(c.begin(), c.end(), true);
}

void TModeleChoixOptionsFusion::PreparerEtablissement(TNetBase* destination) {
  if (!PanneauEtablissement() || destination == nullptr || TEtablissement::Table(destination) == nullptr) return;
  (void)ChoisirEtablissement(destination, TEtablissement::NumeroPrincipal(destination));
}

std::uint32_t TModeleChoixOptionsFusion::EtablissementDuCode(TNetBase* destination) const {
  if (destination == nullptr || CodeEtablissement.empty() || TEtablissement::Table(destination) == nullptr) return 0;
  return TEtablissement::NumeroDeNumeroRNE(destination, CodeEtablissement);
}

// Code and line change together, and only on success, so a failed choice keeps the former pair.
bool TModeleChoixOptionsFusion::ChoisirEtablissement(TNetBase* destination, std::uint32_t etablissement) {
  const std::optional<TEtablissementFusion> e = EtablissementFusion(destination, etablissement);
  if (!e) return false;
  CodeEtablissement = e->Code;
  LibelleEtablissement = e->Libelle;
  return true;
}

// Meant for a confirmed window: each block writes only what its flag put up for choice.
void TModeleChoixOptionsFusion::Appliquer(TOptionsFusionZoK& options) const {
  if ((Drapeaux_ & FusionDonneesQuotidiennes) != 0) options.OptionAbsences = Absences_ ? 1 : 0;
  if ((Drapeaux_ & (FusionCalendriersDifferents | FusionPeriodeAChoisir)) != 0) {
    options.Calendrier = Calendrier_;
    options.Semaines = Semaines_;
    for (int liste : {ListeConseils, ListeRencontres}) {
      std::vector<std::uint32_t>& cible = liste == ListeConseils ? options.SessionsConseils : options.SessionsRencontres;
      // Sessions left by an earlier call must not add to the current choice.
      cible.clear();
      for (std::size_t i = 0; i < Sessions(liste).size(); ++i)
        if (Choix(liste)[i]) cible.push_back(Sessions(liste)[i].Numero);
      // The numbers are handed over in ascending order, whatever the order of the rows.
      std::sort(cible.begin(), cible.end());
    }
    // Set even when no session was chosen or offered.
    options.SessionsRencontresChoisies = true;
    options.SessionsConseilsChoisies = true;
  }
  if ((Drapeaux_ & FusionEtablissementAChoisir) != 0) {
    // The code may still be the one received from the options, which is not cut at construction.
    options.CodeEtablissement = CodeEtablissement.substr(0, 8);
    // The national number the establishments' kind gives the other base's establishment.
    options.NumeroRNE = options.CodeEtablissement;
  }
}

}  // namespace brevanor
