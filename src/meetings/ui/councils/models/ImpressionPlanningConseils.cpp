// The rules of the council planning print dialog.
#include "meetings/ui/councils/models/ImpressionPlanningConseils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/settings/HeuresPlaces.h"
#include "model/reference/JoursOuvres.h"
#include "netbase/NetBase.h"
#include "print/framework/ImpressionOptions.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {
// Takes the bounds of the base's current session and keeps the dialog's choices inside them: the
// constructor fixes the session, its dates and its slot count, and Lire then merges the saved
// values into Valeurs. Ouvrir belongs after Lire, because a later read could put back choice 0
// with no row selected. The date and slot setters keep each first and last pair in order. Preparer
// and Restaurer derive two sets of run values from the same Valeurs and change nothing in the
// model. With no readable session, Session stays 0 and the labels, the days and the general
// resources come back empty.
constexpr std::size_t ipcCommentaire = 100, ipcPied = 80;
}  // namespace

// A genre outside the four cases gets the recipient kind, tag and mask of genre 2, but an empty
// text key.
TEmailParticipantsPlanning EmailParticipantsPlanning(std::uint8_t genreAffichage) {
  switch (genreAffichage) {
    case 2: return {2, 1, "FicImpressionEmploi_RS_MsgDuProfesseur", 2};
    case 4: return {0, 0, "FicImpressionEmploi_RS_MsgDeEleve", 1};
    case 17: return {1, 4, "FicImpressionEmploiConseilsDuResponsable", 16};
    case 18: return {4, 5, "FicImpressionEmploiConseilsDuPersonnel", 32};
    default: return {2, 1, "", 2};
  }
}

TModeleImpressionPlanningConseils::TModeleImpressionPlanningConseils(TNetBase* base, bool general, bool html)
    : General(general), Html(html), Base(base) {
  const std::uint32_t s = ContexteSessionsConseil(base).SessionConseilCourante;
  TSessionLue lue;
  if (s != 0 && LireSessionBornee(base, s, lue)) {
    Session = s;
    // The time of day is dropped so that the later comparisons and one-day steps work on whole
    // dates.
    DebutSession = PremiereDate = std::floor(lue.Article.DateDebut);
    FinSession = DerniereDate = std::floor(lue.Article.DateFin);
    CreneauxSession = static_cast<std::int32_t>(lue.Article.DureeParJour);
    // Slots count from 0, so 8 slots give a last slot of 7; a session without slots gives 0 and
    // not -1.
    DernierCreneau = std::max(0, CreneauxSession - 1);
  }
  // The HTML dialog must start on its own target, because Cibles offers no other one there and
  // Lire keeps the current value when the stored one is not offered.
  Valeurs.CibleCourante = html ? CiblePlanningHTML : CiblePlanningImprimante;
}

std::string TModeleImpressionPlanningConseils::Refus() const {
  return Session == 0 ? "WinImpressionAucuneDonneeAImprimer" : std::string();
}

std::vector<std::uint8_t> TModeleImpressionPlanningConseils::Cibles() const {
  if (Html) return {CiblePlanningHTML};
  if (General) return {CiblePlanningImprimante, CiblePlanningPDF};
  return {CiblePlanningImprimante, CiblePlanningEmail, CiblePlanningPDF};
}

void TModeleImpressionPlanningConseils::Lire(TProprietes& sac) {
  TValeursPlanningConseils& v = Valeurs;
  EchangerEntierBorne(sac, "NumeroOngletFiche", v.NumeroOngletFiche, 0, 4, seLire);
  // The bounds 0 to 2 let 1 through although it is not a choice, so the value goes through a local
  // and a stored 1 leaves the earlier choice in place.
  std::int32_t choix = v.ChoixDonnees;
  EchangerEntierBorne(sac, "ChoixDonnees", choix, 0, 2, seLire);
  if (choix != 1) v.ChoixDonnees = choix;
  std::int32_t cible = v.CibleCourante;
  EchangerEntierBorne(sac, "CibleCourante", cible, 1, 4, seLire);
  // Being within 1 to 4 is not enough: a stored 2 (e-mail) read by the general dialog is not among
  // its targets 1 and 3, so the current target stays.
  const std::vector<std::uint8_t> cibles = Cibles();
  if (std::find(cibles.begin(), cibles.end(), static_cast<std::uint8_t>(cible)) != cibles.end()) v.CibleCourante = cible;
  EchangerEntierBorne(sac, "NombreJoursParGrille", v.NombreJoursParGrille, 1, 31, seLire);
  std::string texte = v.CommentaireTitre;
  sac.EchangerChaine("CommentaireTitre", texte, seLire);
  v.CommentaireTitre = TexteCoupe(texte, ipcCommentaire);
  texte = v.PiedGrilles;
  sac.EchangerChaine("PiedGrilles", texte, seLire);
  v.PiedGrilles = TexteCoupe(texte, ipcPied);
  // X and Y are accepted only as a pair. A stored 3 and 3 are each plausible, but {3, 3} is not a
  // layout, so both old values stay.
  std::int32_t x = v.X, y = v.Y;
  sac.EchangerEntier("NombreGrilleX", x, seLire);
  sac.EchangerEntier("NombreGrilleY", y, seLire);
  if (std::find(DispositionsPlanningConseils.begin(), DispositionsPlanningConseils.end(), std::pair(x, y)) !=
      DispositionsPlanningConseils.end())
    v.X = x, v.Y = y;
  // Comes after the stored layout is taken so that it overrides it; a later Ecrire therefore
  // stores 1 and 1.
  if (Html) v.X = v.Y = 1;
  sac.EchangerBooleen("AutoriserSautPageAnticipe", v.SautPage, seLire);
  sac.EchangerBooleen("AutoriserRepetitionGrilles", v.Repeter, seLire);
  sac.EchangerBooleen("OptimiserNbGrillesParPage", v.Maximiser, seLire);
}

void TModeleImpressionPlanningConseils::Ecrire(TProprietes& sac) const {
  // The exchange calls take their value by a reference they can also write to, as Lire shows, so
  // this const method hands them a copy.
  TValeursPlanningConseils v = Valeurs;
  sac.EchangerEntier("NumeroOngletFiche", v.NumeroOngletFiche, seEcrire);
  sac.EchangerEntier("ChoixDonnees", v.ChoixDonnees, seEcrire);
  sac.EchangerEntier("CibleCourante", v.CibleCourante, seEcrire);
  sac.EchangerEntier("NombreJoursParGrille", v.NombreJoursParGrille, seEcrire);
  sac.EchangerChaine("CommentaireTitre", v.CommentaireTitre, seEcrire);
  sac.EchangerChaine("PiedGrilles", v.PiedGrilles, seEcrire);
  sac.EchangerEntier("NombreGrilleX", v.X, seEcrire);
  sac.EchangerEntier("NombreGrilleY", v.Y, seEcrire);
  sac.EchangerBooleen("AutoriserSautPageAnticipe", v.SautPage, seEcrire);
  sac.EchangerBooleen("AutoriserRepetitionGrilles", v.Repeter, seEcrire);
  sac.EchangerBooleen("OptimiserNbGrillesParPage", v.Maximiser, seEcrire);
}

void TModeleImpressionPlanningConseils::Ouvrir(std::uint32_t selectionnees, std::uint32_t lignes) {
  // The general planning ignores the list's rows, so its counts are 0 and a choice of 0 turns into
  // 2 below.
  Selectionnees = General ? 0 : selectionnees;
  Lignes = General ? 0 : lignes;
  if (Valeurs.ChoixDonnees == 0 && Selectionnees == 0) Valeurs.ChoixDonnees = 2;
}

void TModeleImpressionPlanningConseils::DefinirPremiereDate(double date) {
  // With a session from day 10 to day 14 and a range of 11 to 12, asking for 13.6 gives a first
  // date of 13, and the last date is then pushed from 12 to 13.
  PremiereDate = std::clamp(std::floor(date), DebutSession, FinSession);
  if (DerniereDate < PremiereDate) DerniereDate = PremiereDate;
}

void TModeleImpressionPlanningConseils::DefinirDerniereDate(double date) {
  DerniereDate = std::clamp(std::floor(date), DebutSession, FinSession);
  // Here the first date gives way, so the bound set last wins.
  if (PremiereDate > DerniereDate) PremiereDate = DerniereDate;
}

// Times are fractions of a day. If the first recorded start is 0.375 (9:00) at slot 2 and a slot
// lasts one hour, slot 0 without a time of its own starts two hours earlier, at 7:00, and its end
// label is 8:00.
std::vector<std::string> TModeleImpressionPlanningConseils::LibellesCreneaux(bool fins) const {
  std::vector<std::string> libelles;
  if (Session == 0 || CreneauxSession <= 0) return libelles;
  const auto n = static_cast<std::uint32_t>(CreneauxSession);
  const std::uint8_t bord = fins ? HoraireFinPlage : HoraireDebutPlage;
  std::map<std::pair<std::uint32_t, std::uint8_t>, double> enregistres;
  // Without the table the map stays empty, no origin is found and each label falls back to its
  // slot number.
  if (TableHoraireSession(Base) != nullptr)
    for (const std::uint32_t e : HorairesDeSession(Base, Session)) {
      const TypeHoraireSession h = LireHoraireSession(Base, e);
      enregistres[{h.PlaceDansJour, h.PositionPlage}] = h.Horaire;
    }
  // 0 stands for "no time recorded", which is why the tests below ask for values above 0.
  const auto lu = [&](std::uint32_t pas, std::uint8_t b) -> double {
    const auto it = enregistres.find({pas, b});
    return it != enregistres.end() ? it->second : 0;
  };
  // The first start recorded gives the times of the slots without one.
  double origine = 0;
  std::uint32_t pasOrigine = 0;
  for (std::uint32_t k = 0; k < n && origine <= 0; ++k)
    if (const double h = lu(k, HoraireDebutPlage); h > 0) origine = h, pasOrigine = k;
  const double duree = TSessionConseil::DureePlace(Base, Session);
  for (std::uint32_t k = 0; k < n; ++k) {
    double h = lu(k, bord);
    if (h <= 0 && origine > 0 && duree > 0) {
      // Both slot numbers become doubles before the subtraction: a slot ahead of the origin needs
      // a negative offset, and unsigned values would wrap. An end lies one slot length after the
      // start, hence the extra 1.
      const double decalage = (static_cast<double>(k) - static_cast<double>(pasOrigine) + (fins ? 1 : 0)) * duree;
      h = origine + decalage;
    }
    // Only the part within the day is kept, so a counted time that runs past midnight or before it
    // still formats as an hour: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    h = h - std::floor(h);
    // The number is also used when a start is known but the slot length is not positive, for the
    // slots without a time of their own.
    libelles.push_back(origine > 0 && h > 0 ? FormaterHeure(h) : std::to_string(k + 1));
  }
  return libelles;
}

void TModeleImpressionPlanningConseils::DefinirPremierCreneau(std::int32_t c) {
  // The inner max keeps the upper bound from falling below 0 when the session has no slots, as
  // std::clamp needs ordered bounds.
  PremierCreneau = std::clamp(c, 0, std::max(0, CreneauxSession - 1));
  if (DernierCreneau < PremierCreneau) DernierCreneau = PremierCreneau;
}

void TModeleImpressionPlanningConseils::DefinirDernierCreneau(std::int32_t c) {
  DernierCreneau = std::clamp(c, 0, std::max(0, CreneauxSession - 1));
  if (PremierCreneau > DernierCreneau) PremierCreneau = DernierCreneau;
}

std::vector<std::uint32_t> TModeleImpressionPlanningConseils::JoursAImprimer() const {
  std::vector<std::uint32_t> jours;
  if (Session == 0 || Base == nullptr || Base->Contexte() == nullptr) return jours;
  // Closed days are skipped without counting, so the limit of 400 applies to the days kept.
  for (double d = PremiereDate; d <= DerniereDate && jours.size() < 400; d += 1)
    if (EstJourOuvreSession(Base, d)) jours.push_back(TJoursOuvres::IndiceJourDeDate(*Base->Contexte(), d));
  return jours;
}

std::vector<std::pair<std::int32_t, std::int32_t>> TModeleImpressionPlanningConseils::Dispositions() const {
  if (Html) return {DispositionsPlanningConseils[0]};
  return {DispositionsPlanningConseils.begin(), DispositionsPlanningConseils.end()};
}

void TModeleImpressionPlanningConseils::ChoisirDisposition(std::int32_t x, std::int32_t y) {
  const auto d = Dispositions();
  // A pair that is not offered leaves the layout as it was; for HTML only 1 by 1 passes.
  if (std::find(d.begin(), d.end(), std::pair(x, y)) != d.end()) Valeurs.X = x, Valeurs.Y = y;
}

std::vector<std::pair<std::uint32_t, std::uint8_t>> TModeleImpressionPlanningConseils::Ressources(
    const std::vector<std::uint32_t>& participantsListe, const std::vector<std::uint32_t>& lignesSelectionnees) const {
  std::vector<std::pair<std::uint32_t, std::uint8_t>> r;
  if (General) {
    if (Session != 0) r.emplace_back(Session, GenreImpParticipantConseil);
    return r;
  }
  if (Valeurs.ChoixDonnees == 2) {
    for (const std::uint32_t p : participantsListe) r.emplace_back(p, GenreImpParticipantConseil);
  } else {
    // Row numbers start at 1, so row 3 takes participantsListe[2]; row 0 and rows past the end are
    // skipped. The result follows the order of the selected rows.
    for (const std::uint32_t ligne : lignesSelectionnees)
      if (ligne >= 1 && ligne <= participantsListe.size()) r.emplace_back(participantsListe[ligne - 1], GenreImpParticipantConseil);
  }
  return r;
}

TValeursExecutionPlanning TModeleImpressionPlanningConseils::Preparer(bool optimiserJours) const {
  const std::int32_t p = Valeurs.X * Valeurs.Y;
  TValeursExecutionPlanning v;
  v.NombreJoursParGrille = optimiserJours ? 0 : Valeurs.NombreJoursParGrille;
  // With 3 by 2 the page has 6 places: repeating prints one grid 6 times, otherwise up to 6 grids
  // go on it once each. A 1 by 1 layout gives 1 and 1 either way.
  v.RepetitionGrille = Valeurs.Repeter ? p : 1;
  v.NbGrillesMaxParPage = v.RepetitionGrille < 2 ? p : 1;
  v.AutoriserRepetitionGrilles = Valeurs.Repeter && p > 1;
  // Early page breaks and filling the page give way only when repetition really applies, so a
  // ticked Repeter with a 1 by 1 layout does not switch them off.
  v.AutoriserSautPageAnticipe = Valeurs.SautPage && !v.AutoriserRepetitionGrilles;
  v.OptimiserNbGrillesParPage = Valeurs.Maximiser && !v.AutoriserRepetitionGrilles;
  return v;
}

// Gives the boxes as the user ticked them, without the exclusions of Preparer, and a repetition of
// 1 even when Repeter is set. For 2 by 2 with Repeter, Preparer gives 4 repetitions of 1 grid and
// this gives 1 repetition of 4 grids.
TValeursExecutionPlanning TModeleImpressionPlanningConseils::Restaurer() const {
  TValeursExecutionPlanning v;
  v.AutoriserRepetitionGrilles = Valeurs.Repeter;
  v.AutoriserSautPageAnticipe = Valeurs.SautPage;
  v.OptimiserNbGrillesParPage = Valeurs.Maximiser;
  v.NbGrillesMaxParPage = Valeurs.X * Valeurs.Y;
  v.RepetitionGrille = 1;
  v.NombreJoursParGrille = Valeurs.NombreJoursParGrille;
  return v;
}

}  // namespace brevanor
