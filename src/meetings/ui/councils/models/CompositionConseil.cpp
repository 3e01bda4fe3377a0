/*
 * Works out which periods or earlier sessions can decide who sits on new councils, holds the
 * answer and writes it into the creation parameters. ChoisirCompositionConseils leads the
 * exchange: the constructor reads the base, the dialog callback changes the model, then
 * EcrireParametres copies the result out. The picker works on its own copy of the period rows, and
 * its checks reach Gardees only through TerminerSelecteur(true). A separate function lists the
 * classes that have no council in a session.
 */
#include "meetings/ui/councils/models/CompositionConseil.h"

#include <algorithm>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/reference/year/Periodes.h"
#include "platform/Collation.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

TModeleCompositionConseil::TModeleCompositionConseil(TNetBase* base, std::vector<std::uint32_t> classes)
    : Base(base), Classes(std::move(classes)) {
  // The calendar shared by every class, when it has several periods.
  std::uint32_t commun = 0;
  // Without classes there is no shared calendar, and the loop is not entered.
  bool partage = !Classes.empty();
  for (std::size_t i = 0; i < Classes.size() && partage; ++i) {
    TypeClasse c;
    const std::uint32_t calendrier = TAccesClasses::LireArticle(Base, Classes[i], c) ? c.Calendrier : 0;
    if (i == 0) commun = calendrier;
    // The first class sets the reference and the others must equal it: calendars 5, 5, 7 stop at
    // the third. A class that can't be read counts as 0 and ends the sharing too.
    partage = calendrier != 0 && calendrier == commun;
  }
  const std::vector<std::uint32_t> periodes =
      partage ? TPeriode::PeriodesDuCalendrier(Base, commun, false) : std::vector<std::uint32_t>{};
  // A single period leaves nothing to choose between, so CalendrierCommun then stays 0 and the
  // picker stays empty.
  if (periodes.size() > 1) {
    CalendrierCommun = commun;
    const std::uint32_t annee = TPeriode::NumeroAnneeComplete(Base);
    LignesSelecteur.push_back({annee, TPeriode::GetNom(Base, annee), 0, true});
    for (const std::uint32_t p : periodes) {
      TypePeriode a;
      (void)TPeriode::LireArticle(Base, p, a);
      Gardees.push_back({p, TPeriode::GetNom(Base, p), a.Couleur, true});
    }
    // The whole-year row is already in place, so Gardees[i] corresponds to LignesSelecteur[i + 1];
    // TerminerSelecteur relies on this shift.
    LignesSelecteur.insert(LignesSelecteur.end(), Gardees.begin(), Gardees.end());
  }
  OptionPeriode = CalendrierCommun == 0;
  // The sessions holding a council of each class.
  for (const std::uint32_t s : SessionsParNom(Base)) {
    // With no class no session qualifies, and ChoisirCompositionConseils then asks nothing.
    bool convient = !Classes.empty();
    const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(Base, s);
    for (const std::uint32_t classe : Classes) {
      // A class is tied to a council through the council's course; one such council per class is
      // enough, and the first class without any rules the session out.
      convient = convient && std::any_of(conseils.begin(), conseils.end(), [&](std::uint32_t k) {
                   return TRelationCoursRessource::ChercherParRessourceEtCours(Base, GenreClasse, classe,
                                                                               TConseilDeClasse::CoursDe(Base, k));
                 });
    }
    if (convient) Sessions.push_back(s);
  }
}

const char* TModeleCompositionConseil::CleOptionPeriode() const {
  return CalendrierCommun != 0 ? "FicCompositionConseilSelonPeriode" : "FicCompositionConseilTouteEquipe";
}

void TModeleCompositionConseil::CliquerLigne(std::size_t ligne) {
  if (ligne >= LignesSelecteur.size()) return;
  if (ligne == 0) {
    const bool coche = !LignesSelecteur[0].Coche;
    for (TPeriodeComposition& l : LignesSelecteur) l.Coche = coche;
    return;
  }
  const bool coche = !LignesSelecteur[ligne].Coche;
  const std::uint32_t periode = LignesSelecteur[ligne].Periode;
  // Rows are matched by period number, so every row carrying that number changes together.
  for (std::size_t i = 1; i < LignesSelecteur.size(); ++i)
    if (LignesSelecteur[i].Periode == periode) LignesSelecteur[i].Coche = coche;
  // Past the checks above there are at least two rows, so begin() + 1 is within the list. With
  // three periods, unchecking one unchecks the whole year, and checking it again restores it.
  LignesSelecteur[0].Coche =
      std::all_of(LignesSelecteur.begin() + 1, LignesSelecteur.end(), [](const auto& l) { return l.Coche; });
}

bool TModeleCompositionConseil::SelecteurValidable() const {
  return std::any_of(LignesSelecteur.begin(), LignesSelecteur.end(), [](const auto& l) { return l.Coche; });
}

void TModeleCompositionConseil::TerminerSelecteur(bool valide) {
  // Cancelling leaves the checks in Gardees as they were last validated.
  if (!valide) {
    OptionPeriode = false;
    return;
  }
  for (std::size_t i = 0; i < Gardees.size() && i + 1 < LignesSelecteur.size(); ++i)
    Gardees[i].Coche = LignesSelecteur[i + 1].Coche;
}

void TModeleCompositionConseil::EcrireParametres(TParamCreationConseil& p) const {
  // The three fields are reset first so that an earlier answer can't mix with this one; the
  // branches below then fill the one that applies.
  p.AvecTouteLEquipe = false;
  p.SessionPourPresence = 0;
  p.Periodes.clear();
  if (!OptionPeriode) {
    // SessionChoisie is a position in Sessions, not a session number; out of range, the parameter
    // stays 0.
    if (SessionChoisie < Sessions.size()) p.SessionPourPresence = Sessions[SessionChoisie];
  } else if (CalendrierCommun != 0) {
    for (const TPeriodeComposition& g : Gardees)
      if (g.Coche) p.Periodes.push_back(g.Periode);
  } else {
    p.AvecTouteLEquipe = true;
  }
  // Written whichever option was taken.
  p.ConserverCritereObligatoire = ConserverCritere;
}

bool ChoisirCompositionConseils(TNetBase* base, TParamCreationConseil& parametres,
                                const std::function<bool(TModeleCompositionConseil&)>& dialogue) {
  TModeleCompositionConseil m(base, parametres.Classes);
  // This comes before the dialogue test, so an empty callback is accepted when there is nothing to
  // ask.
  if (m.SessionsProposees().empty()) {
    parametres.AvecTouteLEquipe = true;
    return true;
  }
  // A missing callback counts as a cancellation. The model lives only for this call, so the dialog
  // must not keep a reference to it.
  if (!dialogue || !dialogue(m)) return false;
  m.EcrireParametres(parametres);
  return true;
}

std::vector<std::uint32_t> ClassesSansConseilDansSession(TNetBase* base, std::uint32_t session) {
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(base, session);
  const std::uint32_t n = TAccesClasses::Nombre(base);
  for (std::uint32_t c = 1; c <= n; ++c) {
    if (!TAccesClasses::Existe(base, c)) continue;
    const std::string nom = TAccesClasses::GetNom(base, c);
    // Classes without a name are left out of the answer.
    if (nom.empty()) continue;
    const bool aUnConseil = std::any_of(conseils.begin(), conseils.end(), [&](std::uint32_t k) {
      return TRelationCoursRessource::ChercherParRessourceEtCours(base, GenreClasse, c, TConseilDeClasse::CoursDe(base, k));
    });
    if (!aUnConseil) classes.emplace_back(nom, c);
  }
  // The pairs were gathered by rising number, and the stable sort keeps that order between classes
  // whose names compare equal.
  std::stable_sort(classes.begin(), classes.end(),
                   [](const auto& a, const auto& b) { return platform::ComparerTexteLocale(a.first, b.first) < 0; });
  std::vector<std::uint32_t> numeros;
  for (const auto& c : classes) numeros.push_back(c.second);
  return numeros;
}

}  // namespace brevanor
