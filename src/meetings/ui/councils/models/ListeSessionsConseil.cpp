// The sessions and councils list's logic.
#include "meetings/ui/councils/models/ListeSessionsConseil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/councils/ListeConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "core/services/Qo.h"
#include "platform/Collation.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

// Fills and edits two linked lists, the council sessions and the councils of the current session.
// Cell texts are read from the base on each call, and the current session and the sort column live
// in the base's context, so nothing is cached in the model. Direct edits follow one path: leave at
// once in consultation, check the input, give the order, show a refusal, or else signal the
// modification and then refresh the displays. Date edits meet in ModifierDates and go through
// ModifierSessionEtConseils, which runs the date and hour cascades and the record's replacement in
// one transaction. Sorting only writes a rank or value into each extracted council.
const TColonneListeConseils ColonnesSessionsConseil[8] = {
    {"1", 140, "FicListeSessionEtConseilHintNomSession", "FicListeSessionEtConseilTitreNomSession", false},
    {"2", 56, "FicListeSessionEtConseilHintDateDebutSession", "FicListeSessionEtConseilTitreDateDebutSession", true},
    {"3", 56, "FicListeSessionEtConseilHintDateFinSession", "FicListeSessionEtConseilTitreDateFinSession", true},
    {"4", 44, "FicListeSessionEtConseilHintHeureDebutSession", "FicListeSessionEtConseilTitreDebutSession", true},
    {"5", 44, "FicListeSessionEtConseilHintDureeParJourSession", "FicListeSessionEtConseilTitreDuree", true},
    {"6", 44, "FicListeSessionEtConseilHintPasHoraireSession", "FicListeSessionEtConseilTitrePasHoraire", true},
    {"7", 90, "FicListeSessionEtConseilHintPeriodeSession", "FicListeSessionEtConseilTitreNomPeriode", false},
    {"8", 40, "FicListeSessionEtConseilHintNbMaxConseils", "FicListeSessionEtConseilNbMax", true},
};

// The names are the keys that TexteConseil and CalculerValeursTriConseils compare with, so a
// renamed column would lose both its text and its sort rule. Columns "1" and "3" have an empty
// title key and get no text from TexteConseil, though both can be sorted on.
const TColonneListeConseils ColonnesConseilsSession[9] = {
    {"1", 30, "FicListeSessionEtConseilHintCouleurConseil", "", false},
    {"2", 92, "FicListeSessionEtConseilHintClasseDuCoursConseil", "FicListeSessionEtConseilTitreClasse", false},
    {"3", 18, "FicListeSessionEtConseilHintEtatDuCoursConseil", "", false},
    {"4", 56, "FicListeSessionEtConseilHintDateConseil", "FicListeSessionEtConseilTitreDateConseil", true},
    {"5", 42, "FicListeSessionEtConseilHintHeureConseil", "FicListeSessionEtConseilTitreHeureDebutSession", true},
    {"6", 42, "FicListeSessionEtConseilHintDureeConseil", "WinAffParticipantConseilTitreDureeDuCours", true},
    {"7", 56, "FicListeSessionEtConseilHintClotureConseil", "FicListeSessionEtConseilTitreClotureDuConseil", true},
    {"8", 80, "FicListeSessionEtConseilHintPresidentConseil", "FicListeSessionEtConseilTitrePresident", false},
    {"9", 60, "FicListeSessionEtConseilHintSalleConseil", "FicListeSessionEtConseilTitreSalle", false},
};

namespace {

constexpr const char* lscFormatDate = "dd/mm/yy";
// The longest session: its end at most that many days after its start.
constexpr double lscJoursMax = 31;

// The three states in which a course counts as placed. The sort reads a course's Place for the
// date and hour columns only when this holds.
bool lscPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Takes ownership of the result: its message is copied, then it is deleted, so the caller must not
// touch r afterwards. A null result gives an empty text.
std::string lscMessage(TResultatParCode* r) {
  std::string m = r != nullptr ? r->Message() : std::string();
  delete r;
  return m;
}

// The minutes of a length in days.
std::int32_t lscMinutes(double jours) { return static_cast<std::int32_t>(std::lround(jours * 1440)); }

std::string lscHeuresMinutes(std::int32_t minutes) {
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, t);
  return t;
}

}  // namespace

namespace {

// The sort value of a council that has none for the column, which puts it after the others in
// ascending order. It is also the starting point when searching for a smallest rank.
constexpr std::int32_t lscValeurMax = 2147483647;

// The rank of each record in the name order of its table (from 1).
template <class Nom>
std::map<std::uint32_t, std::int32_t> lscRangsParNom(TNetGenre* table, Nom nom) {
  // The names are fetched once here, so that the comparisons of the sort do not read the base
  // again.
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  if (table != nullptr)
    for (const std::uint32_t n : NumerosSelonIndex(table, 0)) noms.emplace_back(nom(n), n);
  // The order is that of the user's language, not of the bytes. Being stable, the sort leaves
  // records of equal name in index order, and they still get distinct ranks.
  std::stable_sort(noms.begin(), noms.end(),
                   [](const auto& a, const auto& b) { return platform::ComparerTexteLocale(a.first, b.first) < 0; });
  std::map<std::uint32_t, std::int32_t> rangs;
  // Ranks start at 1: with "B" for record 7 and "A" for record 4, the map is 4 -> 1 and 7 -> 2.
  for (std::size_t i = 0; i < noms.size(); ++i) rangs[noms[i].second] = static_cast<std::int32_t>(i) + 1;
  return rangs;
}

// A course may have several classes or rooms, over the whole year; the one that comes first by
// name decides. Ranks 5 and 2 give 2. A resource missing from the ranks is passed over, and a
// course with none keeps lscValeurMax.
std::int32_t lscPlusPetitRang(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                              const std::map<std::uint32_t, std::int32_t>& rangs) {
  std::int32_t r = lscValeurMax;
  for (const std::uint32_t n :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, TypeDomaineHebdomadaire::AnneeEntiere()))
    if (const auto it = rangs.find(n); it != rangs.end()) r = std::min(r, it->second);
  return r;
}

}  // namespace

// Works in two steps: a table of name ranks is built once for the columns that show names ("2",
// "8", "9"), then each extracted council gets one integer. Sorting on integers thus gives the
// local alphabetical order without comparing names again.
void CalculerValeursTriConseils(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = TConseilDeClasse::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  const std::string colonne = ContexteSessionsConseil(base).ColonneTriConseils;
  TypeSessionConseil s;
  // Only column "5" needs the session's record, so a failed reading does not stop the other
  // columns.
  const bool sessionLue = TSessionConseil::LireArticle(base, session, s);
  std::map<std::uint32_t, std::int32_t> rangs;
  if (colonne == "2")
    rangs = lscRangsParNom(TAccesClasses::Table(base), [base](std::uint32_t n) { return TAccesClasses::GetNom(base, n); });
  else if (colonne == "8")
    rangs = lscRangsParNom(TPresidentsConseil::Table(base), [base](std::uint32_t n) { return TPresidentsConseil::GetNom(base, n); });
  else if (colonne == "9")
    rangs = lscRangsParNom(TAccesSalles::Table(base), [base](std::uint32_t n) { return TAccesSalles::GetNom(base, n); });
  // The loop writes through this same cursor, so its current record is remembered here and put
  // back at the end.
  const std::uint32_t courant = TypeQo::ArticleCourant(t->Curseur());
  for (const std::uint32_t n : TConseilDeClasse::DeSession(base, session)) {
    TypeConseilDeClasse c;
    TypeCours cours;
    // A council outside the extraction keeps whatever sort value it had.
    if (!TConseilDeClasse::Lire(base, n, c) || c.EstExtrait == 0) continue;
    // A course that cannot be read does not end the turn: the colour and the closing date come
    // from the council's own record.
    const bool coursLu = TCours::Lire(base, c.Cours, cours);
    const bool place = coursLu && lscPlace(cours.Etat);
    // Each branch below replaces this value only when its data is there, so an unplaced council
    // sorted by date or hour keeps the largest value.
    std::int32_t v = lscValeurMax;
    if (colonne == "1") v = static_cast<std::int32_t>(c.CouleurConseil);
    else if (colonne == "2" && coursLu) v = lscPlusPetitRang(base, c.Cours, GenreClasse, rangs);
    else if (colonne == "3" && coursLu) v = cours.Etat;
    else if (colonne == "4" && place) v = static_cast<std::int32_t>(cours.Place);
    else if (colonne == "5" && place && sessionLue && s.DureeParJour > 0) {
      // Places run on from one day to the next, so the remainder is the place within the day: with
      // 10 places per day, place 23 is place 3 of its day.
      const std::uint32_t rang = cours.Place % s.DureeParJour;
      for (const std::uint32_t h : HorairesDeSession(base, session)) {
        const TypeHoraireSession hs = LireHoraireSession(base, h);
        // Only the time that opens the place counts. Its whole days are dropped before the
        // conversion: a fraction of 0.375 gives 540 minutes.
        if (hs.PlaceDansJour == rang && hs.PositionPlage == HoraireDebutPlage && hs.Horaire > 0)
          v = lscMinutes(hs.Horaire - std::floor(hs.Horaire));
      }
    } else if (colonne == "6" && coursLu) v = static_cast<std::int32_t>(2 * cours.Duree);
    else if (colonne == "7" && c.ClotureNotes > 0) v = static_cast<std::int32_t>(std::lround(c.ClotureNotes));
    else if (colonne == "8" && coursLu && cours.PresidentConseil != 0 &&
             !TPresidentsConseil::GetNom(base, cours.PresidentConseil).empty()) {
      // A president whose name is empty never gets here and keeps the largest value, as does one
      // missing from the ranks.
      const auto it = rangs.find(cours.PresidentConseil);
      if (it != rangs.end()) v = it->second;
    } else if (colonne == "9" && coursLu) v = lscPlusPetitRang(base, c.Cours, GenreSalle, rangs);
    // An unchanged value is not written again.
    if (c.ValeurTri == v) continue;
    c.ValeurTri = v;
    (void)TypeQo::Modifier(t->Curseur(), n, &c);
  }
  if (courant != 0) (void)TypeQo::AllerA(t->Curseur(), courant);
}

// The stored record is compared with the model to decide which cascades are needed; a change of
// neither dates nor hours goes straight to the replacement of the record. The result is false when
// the session cannot be read, without any message.
bool ModifierSessionEtConseils(TNetBase* base, std::uint32_t session, const TypeSessionConseil& modele,
                               IServicesSessionsConseil& services) {
  TypeSessionConseil avant;
  if (!TSessionConseil::LireArticle(base, session, avant)) return false;
  // The cascades' refusals and questions are the window's.
  struct TQuestions : IQuestionsSessionConseil {
    explicit TQuestions(IServicesSessionsConseil& s) : Services(s) {}
    void Refuser(const std::string& texte) override { Services.Information(texte); }
    bool Demander(const std::string& texte) override { return Services.Question(texte); }
    IServicesSessionsConseil& Services;
  } questions(services);
  // Read before the transaction because it divides below: a grid with 0 steps per hour makes
  // heures false, which skips the hour cascade and its division.
  const std::uint32_t pasParHeure = GrilleDeBase(base).PasParHeure;
  // Only whole days are compared: 45000.25 and 45000.75 are the same date and start no cascade.
  const bool dates = std::floor(modele.DateDebut) != std::floor(avant.DateDebut) ||
                     std::floor(modele.DateFin) != std::floor(avant.DateFin);
  const bool heures = pasParHeure != 0 && (modele.PlaceRelativeAZoZ != avant.PlaceRelativeAZoZ ||
                                           modele.DureeParJour != avant.DureeParJour ||
                                           modele.PlacesParSequence != avant.PlacesParSequence);
  // Filled inside the transaction but shown only after it has ended, so that the refusal's window
  // does not hold it open.
  std::string refus;
  const bool fait = EssayerDansTransaction(base, [&] {
    // One pointer serves the three orders. It is deleted and set back to null between them, so
    // that a message is neither freed twice nor taken for that of a later order.
    TResultatParCode* r = nullptr;
    if (dates && !ModifierPlageDatesSessionConseil(base, session, modele.DateDebut, modele.DateFin, false, true,
                                                   &questions, &r))
      return refus = lscMessage(r), false;
    // A successful order may leave a result too, so it is freed here; deleting null does nothing.
    delete r;
    r = nullptr;
    if (heures) {
      // The new first place counted in the session's places from the start of the grid's day.
      const auto premiere = static_cast<std::uint32_t>(static_cast<std::uint64_t>(modele.PlaceRelativeAZoZ) *
                                                       modele.PlacesParSequence / pasParHeure);
      // With a relative place of 8 grid steps, 2 places per hour and 4 steps per hour, the first
      // place is 8 * 2 / 4 = 4, and 20 places per day give the range 4 to 24. The product is made
      // in 64 bits and before the division, so it neither overflows nor loses the remainder early.
      if (!ModifierPlageHoraireSessionConseil(base, session, premiere, premiere + modele.DureeParJour,
                                              modele.PlacesParSequence, &questions, &r))
        return refus = lscMessage(r), false;
      delete r;
      r = nullptr;
    }
    // Comes last, once both cascades have accepted, so that the record ends with all the model's
    // values, including those the cascades are not given.
    if (!ModifierSessionConseilSurModele(base, session, modele, &r)) return refus = lscMessage(r), false;
    delete r;
    return true;
  });
  // A refusal without text opens no empty window.
  if (!fait && !refus.empty()) services.Information(refus);
  return fait;
}

// Both pointers are kept as given, so what they point to must outlive the model. With null
// services, Servir() falls back on the member Defaut.
TModeleListeSessionsConseil::TModeleListeSessionsConseil(TNetBase* base, IServicesSessionsConseil* services)
    : BaseSessions(base), Services(services) {}

// The columns are tested in two groups: those that need only the record come first and are shown
// even for a session that is not usable, then those that depend on its hours. An unreadable
// session or an unknown column gives an empty text.
std::string TModeleListeSessionsConseil::TexteSession(std::uint32_t session, std::string_view colonne) {
  TSessionLue s;
  if (!LireSessionBornee(BaseSessions, session, s)) return {};
  const TypeSessionConseil& a = s.Article;
  if (colonne == "1") return s.Nom();
  if (colonne == "2") return a.DateDebut > 0 ? platform::FormaterDate(lscFormatDate, a.DateDebut) : std::string();
  if (colonne == "3") return a.DateFin > 0 ? platform::FormaterDate(lscFormatDate, a.DateFin) : std::string();
  if (colonne == "7") return TPeriodeSessionConseil::GetLibelle(BaseSessions, a.PeriodeSessionConseil);
  // A maximum of 0 is shown as a dash rather than as a number.
  if (colonne == "8") return a.NbMaxConseils == 0 ? "-" : std::to_string(a.NbMaxConseils);
  // From here on the texts rely on the session's hours and its places per hour, so a session that
  // is not usable leaves columns "4" to "6" empty.
  if (!s.Utilisable) return {};
  if (colonne == "4") {
    const std::vector<std::uint32_t> horaires = HorairesDeSession(BaseSessions, session);
    for (const std::uint32_t h : horaires) {
      const TypeHoraireSession t = LireHoraireSession(BaseSessions, h);
      // The session's start is the time that opens place 0 of the day; a time of 0 or less is
      // shown as empty.
      if (t.PlaceDansJour == 0 && t.PositionPlage == HoraireDebutPlage) return t.Horaire > 0 ? FormaterHeure(t.Horaire) : std::string();
    }
    return {};
  }
  if (colonne == "5") {
    const TGrilleSemaine g = GrilleDeBase(BaseSessions);
    // Places divided by places per hour give hours, and the hour's length turns them into days: 20
    // places at 2 per hour with an hour of 1/24 day make 10/24 day, or 600 minutes.
    return lscHeuresMinutes(lscMinutes(g.LongueurHeure * a.DureeParJour / a.PlacesParSequence));
  }
  if (colonne == "6") {
    // The field counts places per hour, so the step shown is its inverse: 2 places give 30
    // minutes. Any value other than 1, 2 or 4 is shown as 10 minutes.
    switch (a.PlacesParSequence) {
      case 1: return TraduireOuCle("FicListeSessionEtConseil1h");
      case 2: return TraduireOuCle("FicListeSessionEtConseil30mn");
      case 4: return TraduireOuCle("FicListeSessionEtConseil15mn");
      default: return TraduireOuCle("FicListeSessionEtConseil10mn");
    }
  }
  return {};
}

// One council is enough to freeze the step, even if it is not extracted, since the whole session
// is examined and not the displayed list.
bool TModeleListeSessionsConseil::CelluleFigee(std::uint32_t session, std::string_view colonne) {
  return colonne == "6" && !TConseilDeClasse::DeSession(BaseSessions, session).empty();
}

// The selection is written to the context before anything is told, because the current session is
// read from there. The displays are refreshed last.
void TModeleListeSessionsConseil::SelectionChangee(const std::vector<std::uint32_t>& sessions) {
  (void)EcrireSelectionSessions(BaseSessions, sessions);
  Servir().SelectionnerSessions(sessions);
  Servir().ActualiserAffichages();
}

// Both sets keep the same order, create, modify, duplicate, so a caller can pair each key with its
// button by position.
std::array<const char*, 3> TModeleListeSessionsConseil::ClesBoutons(std::uint8_t niveauLargeur) {
  if (niveauLargeur < 4 || Servir().EstAffichageCourant("CONS", "CONS", "PLANNING"))
    return {"FicTaillBtnCreerConseilPetit", "FicTaillBtnModifierConseilPetit", "FicTaillBtnDupliquerConseilPetit"};
  return {"FicTaillBtnAjouterConseilGrand", "FicTaillBtnModifierConseilGrand", "FicTaillBtnDupliquerConseilGrand"};
}

std::string TModeleListeSessionsConseil::TitreSessions() const {
  return TraduireOuCle("FicListeSessionEtConseilTitreListeSession");
}

std::string TModeleListeSessionsConseil::TitreConseils() {
  const std::string liste = TraduireOuCle("FicListeSessionEtConseilTitreListeConseils");
  TSessionLue s;
  // Without a current or readable session the title is the list's name alone.
  if (SessionCourante() == 0 || !LireSessionBornee(BaseSessions, SessionCourante(), s)) return liste;
  return s.Nom() + " - " + liste;
}

// Starts from the session's list order and keeps it while leaving out councils that are unreadable
// or not extracted. These are the rows that TexteExtraction counts.
std::vector<std::uint32_t> TModeleListeSessionsConseil::Conseils() {
  std::vector<std::uint32_t> conseils;
  for (const std::uint32_t c : TConseilDeClasse::OrdreDeSession(BaseSessions, SessionCourante())) {
    TypeConseilDeClasse a;
    if (TConseilDeClasse::Lire(BaseSessions, c, a) && a.EstExtrait != 0) conseils.push_back(c);
  }
  return conseils;
}

// With 3 councils extracted out of 12 the text is "3 / 12"; without a current session it is "0 /
// 0".
std::string TModeleListeSessionsConseil::TexteExtraction() {
  const std::uint32_t s = SessionCourante();
  const std::size_t tous = s != 0 ? TConseilDeClasse::DeSession(BaseSessions, s).size() : 0;
  return std::to_string(s != 0 ? Conseils().size() : 0) + " / " + std::to_string(tous);
}

// The length of one place is in days: 3 places of 1/48 day make 90 minutes.
std::string TexteDureePlacesSession(TNetBase* base, std::uint32_t session, std::uint32_t places) {
  const double place = TSessionConseil::DureePlace(base, session);
  return place > 0 ? lscHeuresMinutes(lscMinutes(place * places)) : std::string();
}

// Both the council and its course must be readable, whichever column is asked for; otherwise the
// cell is empty.
std::string TModeleListeSessionsConseil::TexteConseil(std::uint32_t conseil, std::string_view colonne) {
  TypeConseilDeClasse c;
  TypeCours cours;
  if (!TConseilDeClasse::Lire(BaseSessions, conseil, c) || !TCours::Lire(BaseSessions, c.Cours, cours)) return {};
  if (colonne == "2") {
    // A council may gather several classes; their names are joined with commas.
    std::string noms;
    for (const std::uint32_t classe : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
             BaseSessions, c.Cours, GenreClasse, TypeDomaineHebdomadaire::AnneeEntiere()))
      noms += (noms.empty() ? "" : ", ") + TAccesClasses::GetNom(BaseSessions, classe);
    return noms;
  }
  if (colonne == "4") return TConseilDeClasse::TexteDateConseil(BaseSessions, conseil, lscFormatDate);
  if (colonne == "5") return TConseilDeClasse::TexteHeureDebut(BaseSessions, conseil);
  // The length of a place is that of the council's own session, not of the current one, as the
  // same number of places lasts longer or shorter from one session to another.
  if (colonne == "6") return TexteDureePlacesSession(BaseSessions, c.Session, cours.Duree);
  if (colonne == "7") return c.ClotureNotes > 0 ? platform::FormaterDate(lscFormatDate, c.ClotureNotes) : std::string();
  if (colonne == "8") return TextePresidentConseil(BaseSessions, c.Cours);
  if (colonne == "9") return TexteSallesConseil(BaseSessions, c.Cours);
  return {};
}

// The column must be stored first: the computation takes it from the context, not from an
// argument.
void TModeleListeSessionsConseil::TrierConseils(std::string_view colonne) {
  DefinirColonneTriConseils(BaseSessions, colonne);
  CalculerValeursTriConseils(BaseSessions, SessionCourante());
}

bool TModeleListeSessionsConseil::EditerNom(std::uint32_t session, const std::string& texte) {
  if (Servir().Consultation()) return false;
  TResultatParCode* r = nullptr;
  // The name is cut to its maximum length before the order, which therefore judges the text that
  // would be kept.
  if (ModifierLibelleSessionConseil(BaseSessions, session, TexteCoupe(texte, LongueurNomSession), &r)) {
    delete r;
    Servir().SignalerModification();
    Servir().ActualiserAffichages();
    return true;
  }
  // The result is freed unread here, as every refusal of a name is reported with the same text.
  delete r;
  Servir().Bip();
  Servir().Information(TraduireOuCle("FicListeSessionEtConseilNomDejaDansListe"));
  return false;
}

// Works on its own copy of the record, already carrying the new dates. Both date edits end here,
// so that the derived counts, the cascades and the displays are handled the same way.
bool TModeleListeSessionsConseil::ModifierDates(std::uint32_t session, TypeSessionConseil a) {
  // The counts depend on the dates and must be redone before the record is stored: 5 open days of
  // 20 places give 100 places.
  a.JoursDansSession = NombreJoursOuvresEntre(BaseSessions, a.DateDebut, a.DateFin);
  a.PlacesDansSession = a.JoursDansSession * static_cast<std::int32_t>(a.DureeParJour);
  if (!ModifierSessionEtConseils(BaseSessions, session, a, Servir())) return false;
  Servir().SignalerModification();
  // The displayed weeks follow the dates only when the edited session is the current one. This is
  // done before the refresh so that the displays find the new weeks.
  if (session == SessionCourante()) DefinirDomaineSessionConseil(BaseSessions, a.DateDebut, a.DateFin);
  Servir().ActualiserAffichages();
  return true;
}

bool TModeleListeSessionsConseil::EditerDebut(std::uint32_t session, double date) {
  TypeSessionConseil a;
  if (Servir().Consultation() || !TSessionConseil::LireArticle(BaseSessions, session, a)) return false;
  // The time of day is dropped, so that the checks and comparisons below are between whole days.
  date = std::floor(date);
  if (!EstJourOuvreSession(BaseSessions, date) || EstJourFerieSession(BaseSessions, date)) {
    Servir().Bip();
    Servir().Information(TraduireOuCle("FicListeSessionEtConseilDateNeCorrespondPas"));
    return false;
  }
  // A missing end, or one before the new start, is brought to the start and makes a session of one
  // day.
  if (a.DateFin <= 0 || date > a.DateFin) a.DateFin = date;
  // The end follows without a message when the start moves too far back: a start of 100 with an
  // end of 140 gives an end of 131.
  if (a.DateFin - date > lscJoursMax) a.DateFin = date + lscJoursMax;
  a.DateDebut = date;
  return ModifierDates(session, a);
}

bool TModeleListeSessionsConseil::EditerFin(std::uint32_t session, double date) {
  TypeSessionConseil a;
  if (Servir().Consultation() || !TSessionConseil::LireArticle(BaseSessions, session, a)) return false;
  date = std::floor(date);
  if (!EstJourOuvreSession(BaseSessions, date) || EstJourFerieSession(BaseSessions, date)) {
    Servir().Bip();
    Servir().Information(TraduireOuCle("FicListeSessionEtConseilDateCorrespondPasJourOuvre"));
    return false;
  }
  // An end before the start pulls the start back to it. This comes before the length test, which
  // then finds a length of 0.
  if (date < a.DateDebut) a.DateDebut = date;
  // Here the user is told that the session is cut, unlike when the start is edited: with a start
  // of 100, a requested end of 140 becomes 131.
  if (date - a.DateDebut > lscJoursMax) {
    Servir().Information(TraduireOuCle("FicListeSessionEtConseilDureeDeUnMois"));
    date = a.DateDebut + lscJoursMax;
  }
  a.DateFin = date;
  return ModifierDates(session, a);
}

bool TModeleListeSessionsConseil::EditerPeriode(std::uint32_t session) {
  std::uint32_t periode = 0;
  // The order of the tests matters: the chooser does not open in consultation. A period of 0
  // counts as no choice.
  if (Servir().Consultation() || !Servir().ChoisirPeriode(periode) || periode == 0) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ModifierPeriodeSessionConseil(BaseSessions, session, periode, &r);
  // Called on success as well, since it is what frees the result.
  const std::string refus = lscMessage(r);
  if (!fait) {
    Servir().Information(refus);
    return false;
  }
  Servir().SignalerModification();
  Servir().ActualiserAffichages();
  return true;
}

// Opens on the council's closing date if it has one, otherwise on the first day of the school
// year. The flag is true only in the first case, where there is a date to remove.
double TModeleListeSessionsConseil::ClotureAChoisir(std::uint32_t conseil, bool& avecAucuneDate) {
  TypeConseilDeClasse c;
  avecAucuneDate = TConseilDeClasse::Lire(BaseSessions, conseil, c) && c.ClotureNotes > 0;
  const TGrilleSemaine g = GrilleDeBase(BaseSessions);
  const double date = avecAucuneDate ? std::floor(c.ClotureNotes) : std::floor(g.DebutAnnee);
  // std::clamp needs a lower bound no greater than the upper one; the inner maximum guarantees it
  // even if the year's end comes before its start, and both bounds are then the start.
  return std::clamp(date, std::floor(g.DebutAnnee), std::max(std::floor(g.DebutAnnee), std::floor(g.FinAnnee)));
}

bool TModeleListeSessionsConseil::EditerCloture(std::uint32_t conseil, double date) {
  if (Servir().Consultation()) return false;
  TResultatParCode* r = nullptr;
  // A date of 0 or less is passed as 0, which removes the closing date; any other loses its time
  // of day.
  const bool fait = ModifierClotureNotesConseilDeClasse(BaseSessions, conseil, date > 0 ? std::floor(date) : 0, &r);
  const std::string refus = lscMessage(r);
  if (!fait) {
    Servir().Information(refus);
    return false;
  }
  Servir().SignalerModification();
  Servir().ActualiserAffichages();
  return true;
}

bool TModeleListeSessionsConseil::ModifierSession(std::string_view colonne) {
  const std::uint32_t s = SessionCourante();
  if (s == 0 || Servir().Consultation()) return false;
  // A column without a field of its own in the dialog gives 0, and the dialog still opens.
  const std::uint8_t focus = colonne == "4" ? 1 : colonne == "5" ? 2 : colonne == "8" ? 3 : 0;
  if (!Servir().DialogueSession(s, focus)) return false;
  // Only the refresh is done here; unlike the direct edits, this method does not signal a
  // modification itself.
  Servir().ActualiserAffichages();
  return true;
}

bool TModeleListeSessionsConseil::CreerSession() {
  // Session number 0 asks the dialog for a creation.
  if (Servir().Consultation() || !Servir().DialogueSession(0, 0)) return false;
  Servir().ActualiserAffichages();
  return true;
}

bool TModeleListeSessionsConseil::DupliquerSession() {
  const std::uint32_t s = SessionCourante();
  if (s == 0 || Servir().Consultation() || !Servir().DupliquerSession(s)) return false;
  // The copy's number is read from the context once the duplication is done. Selecting the copy
  // also refreshes the displays, so no separate refresh is needed.
  if (const std::uint32_t copie = Contexte().DerniereSessionDupliquee; copie != 0) SelectionChangee({copie});
  return true;
}

// Two barriers come before the order: a session with a placed council is refused outright, and the
// confirmation is asked only once that is ruled out. Councils that are not placed do not prevent
// the deletion.
bool TModeleListeSessionsConseil::Supprimer(std::uint32_t session) {
  TSessionLue s;
  if (Servir().Consultation() || !LireSessionBornee(BaseSessions, session, s)) return false;
  std::size_t places = 0;
  for (const std::uint32_t c : TConseilDeClasse::DeSession(BaseSessions, session))
    places += TConseilDeClasse::EstPlace(BaseSessions, c);
  if (places > 0) {
    // A single placed council has its own complete wording; from two on, the number is put before
    // the plural text.
    const std::string contenu = places == 1 ? TraduireOuCle("FicListeSessionEtConseilUnConseilPlace")
                                            : std::to_string(places) + " " +
                                                  TraduireOuCle("FicListeSessionEtConseilConseilsPlaces");
    Servir().Information(TraduireOuCle("FicListeSessionEtConseilSuppressionDe") + " " + s.Nom() + " " +
                         TraduireOuCle("FicListeSessionEtConseilImpossible") + "\r\n" +
                         TraduireOuCle("FicListeSessionEtConseilCetteSessionContient") + " " + contenu);
    return false;
  }
  if (!Servir().Question(TraduireOuCle("FicListeSessionEtConseilSupprimerSession"))) return false;
  TResultatParCode* r = nullptr;
  const bool fait = SupprimerSessionConseil(BaseSessions, session, true, &r);
  const std::string refus = lscMessage(r);
  if (!fait) {
    Servir().Information(refus);
    return false;
  }
  // The selection is emptied before the final refresh, so that the context no longer names the
  // deleted session as current. Deleting another session leaves the selection as it is.
  if (SessionCourante() == session) SelectionChangee({});
  Servir().SignalerModification();
  Servir().ActualiserAffichages();
  return true;
}

}  // namespace brevanor
