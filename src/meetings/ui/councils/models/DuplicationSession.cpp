// The duplication of a council session.
#include "meetings/ui/councils/models/DuplicationSession.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// Copies a council session under a new name and first day, together with its blocking courses,
// time labels, councils and, when allowed, its unavailabilities, and holds the choices of the
// dialog that asks for it. The model keeps the options consistent as the date and the boxes
// change, checks name and date, then hands the options to the duplication. That runs in one
// transaction: the session is created first because the other records carry its identifier, then
// the councils are copied one by one. Rotating the councils within each day comes last, as it
// works on the places that the copies finally hold.
constexpr TChaineDeRessource RS_Explication{
    "FicDupliquerSessionConseil_RS_Explication",
    "La session que vous dupliquez commence un %0:s,en choisissant un %1:s comme date de début pour la nouvelle "
    "session, vous pouvez conserver les conseils placés,ainsi que les indisponibilités"};

// Three states count as holding a place. Both the rotation and the copy rely on this test, so a
// council in another state is neither moved nor checked for conflicts.
bool dsPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// A refusal: the result's message, else the kind refused.
bool dsRefus(TResultatParCode* r, const char* cleGenre, std::string& refus) {
  // Takes ownership of the result and deletes it, so a caller must not use or delete it
  // afterwards. The return value is constantly false, which lets a caller refuse and leave the
  // transaction in one statement; a null result gives the general message alone.
  refus = TraduireOuCle("FicDupliquerSessionConseilRefus") + " " + TraduireOuCle(cleGenre);
  if (r != nullptr && !r->Message().empty()) refus += "\r\n" + r->Message();
  delete r;
  return false;
}

// The contents of one council of the session: who of it is busy where.
TypeOccupationConseils dsContenu(TNetBase* base, std::uint32_t session, std::uint32_t conseil) {
  // Built anew at each call instead of being kept, because the rotation changes places between two
  // calls and each search has to start from the current ones.
  TypeOccupationConseils o(base);
  o.Initialiser(base, session);
  o.AjouterConseil(conseil, true);
  return o;
}

// Keeps the duration and changes only state and place. The refusal's message is dropped: callers
// learn just that the order failed.
bool dsDepositionner(TNetBase* base, std::uint32_t cours, std::uint32_t duree) {
  TResultatParCode* r = nullptr;
  const bool ok = ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, EC_NonPlace, PlaceConseilNonPlace, duree, &r);
  delete r;
  return ok;
}

// A council of a day: where it starts and in which state, kept while the day rotates.
struct TConseilDuJour {
  // Place and Etat are the values read before the rotation starts; un-placing a council overwrites
  // both in its course record.
  std::uint32_t Conseil = 0, Cours = 0, Place = 0, Duree = 0;
  std::uint8_t Etat = 0;
};
// Keyed by course during a rotation. The place bounds the upward search and the state is given
// back once the council has its new start.
struct TPlacementMemorise {
  std::uint32_t Place = 0;
  std::uint8_t Etat = 0;
};

// The council moved within its day to the lowest start whose slots are free for it: up (below
// its recorded start) or to the end (any start of the day). Un-placed first, so that its own
// place does not count; false when no start is free or an order is refused.
bool dsDeplacerDansJour(TNetBase* base, const TypeSessionConseil& s, std::uint32_t session,
                        const std::map<std::uint32_t, TPlacementMemorise>& memo, const TConseilDuJour& c, bool versFin,
                        std::uint32_t premiere) {
  // A council that was not memorised, or whose duration is zero or longer than the day, is refused
  // before anything is written.
  const auto it = memo.find(c.Cours);
  if (it == memo.end() || c.Duree == 0 || c.Duree > s.DureeParJour || !dsDepositionner(base, c.Cours, c.Duree))
    return false;
  const TypeOccupationConseils contenu = dsContenu(base, session, c.Conseil);
  // Highest start to try. For a day starting at slot 16 with 8 slots and a council of 2, going to
  // the end gives 16 + 8 - 2 = 22, the last start that still fits. Going up from place 19 gives
  // 18, so the council must really move. Signed 64-bit values let the bound fall below the day's
  // first slot, in which case the loop does not run.
  const std::int64_t haut = versFin ? static_cast<std::int64_t>(premiere) + s.DureeParJour - c.Duree
                                    : static_cast<std::int64_t>(it->second.Place) - 1;
  std::optional<std::uint32_t> trouve;
  // Goes downwards without stopping at the first free start: each hit replaces the previous one,
  // so the value left at the end is the lowest.
  for (std::int64_t x = haut; x >= static_cast<std::int64_t>(premiere); --x)
    if (!PlacesOccupees(static_cast<std::uint32_t>(x), c.Duree, contenu, MasqueDeplacementConseil))
      trouve = static_cast<std::uint32_t>(x);
  // The start must also lie within the session's total number of slots; a negative total is
  // treated as zero and refuses every start.
  if (!trouve || *trouve >= static_cast<std::uint32_t>(std::max(s.PlacesDansSession, 0))) return false;
  TResultatParCode* r = nullptr;
  // Puts back the memorised state rather than a fixed one, so an imposed council is still imposed
  // after the move.
  const bool ok = ModifierEtatConseilPlaceEtDureeConseilCours(base, c.Cours, it->second.Etat, *trouve, c.Duree, &r);
  delete r;
  return ok;
}

// The copy of a council and of what it holds into the new session.
bool dsCopierConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t nouvelle, const TypeSessionConseil& ancienne,
                     const TypeSessionConseil& copie, const TOptionsDuplication& o, bool garderIndispos,
                     std::string& refus) {
  TypeConseilDeClasse c;
  TypeCours cours;
  if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours))
    return dsRefus(nullptr, "FicDupliquerSessionConseilGenreConseil", refus);
  // The session copy keeps the source's slots per course hour, so here the duration changes only
  // if it is zero or exceeds the day.
  cours.Duree = DureeConseilCopiee(cours.Duree, ancienne.PlacesParSequence, copie.PlacesParSequence,
                                   copie.DureeParDefaut, copie.DureeParJour);
  // Must precede the creation of the course, which is made directly from this record: the new
  // course then starts out un-placed.
  if (o.Depositionner) {
    cours.Place = PlaceConseilNonPlace;
    cours.Etat = EC_NonPlace;
  }
  cours.Ident = 0;
  TNetGenre* tc = TCours::Table(base);
  TServicesEmploiDuTemps& services = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero());
  if (tc == nullptr || services.Acces == nullptr) return dsRefus(nullptr, "FicDupliquerSessionConseilGenreCours", refus);
  // The course is created from the table's current record, so the prepared copy, with its
  // identifier reset to 0, has to be written there first.
  std::memcpy(tc->Article(), &cours, sizeof cours);
  if (TResultat* erreur = services.Acces->CreerCoursCourant(); erreur != nullptr) {
    Liberer(erreur);
    return dsRefus(nullptr, "FicDupliquerSessionConseilGenreCours", refus);
  }
  // Read straight after the creation, while the cursor still stands on the new course; the
  // resources and the council below need this identifier.
  const std::uint32_t nouveauCours = TypeQo::ArticleCourant(tc->Curseur());
  // The course's resources, genre by genre, over the whole year.
  std::vector<std::uint8_t> genres;
  // Collects each resource kind once, since the resources are then handed over in one order per
  // kind.
  for (const std::uint32_t rel : TRelationCoursRessource::RelationsDuCours(base, c.Cours)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(base, rel, r) && std::find(genres.begin(), genres.end(), r.GenreRessource) == genres.end())
      genres.push_back(r.GenreRessource);
  }
  for (const std::uint8_t genre : genres) {
    const std::vector<std::uint32_t> ressources = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
        base, c.Cours, genre, TypeDomaineHebdomadaire::AnneeEntiere());
    // Refusals can come back in this list even when the call returns true, so both are tested; a
    // single refused resource fails the whole copy.
    TypeRefusMultiple refusRessources;
    if (services.Facade == nullptr ||
        !services.Facade->ModifierRessourcesCours({nouveauCours}, genre, {}, ressources,
                                                  TypeDomaineHebdomadaire::AnneeEntiere(), refusRessources) ||
        !refusRessources.empty())
      return dsRefus(nullptr, "FicDupliquerSessionConseilGenreRessources", refus);
  }
  // A participant required in the council is required in its copy.
  TTransactionCoursEtRelationPourConseil relations(base);
  // Runs after the resources are in place, because the flag is set on the new course's own
  // relations, found by the same kind and resource.
  for (const std::uint32_t rel : TRelationCoursRessource::RelationsDuCours(base, c.Cours)) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(base, rel, r) || r.RessourceObligatoire == 0) continue;
    for (const std::uint32_t n :
         TRelationCoursRessource::RelationsDuCoursPourRessource(base, nouveauCours, r.GenreRessource, r.Ressource)) try {
        // This order reports a refusal by exception; it is turned into the ordinary refusal here
        // so that it leaves by the same path as the others.
        relations.RendreRelationObligatoire(n);
      } catch (const TExceptionInfosResultatParCode&) {
        return dsRefus(nullptr, "FicDupliquerSessionConseilGenreRessources", refus);
      }
  }
  // Starts from the source council so that its other settings carry over; only the links to
  // session and course, the identifier and the extracted mark are replaced.
  TypeConseilDeClasse modele = c;
  modele.Ident = 0;
  modele.Session = nouvelle;
  modele.Cours = nouveauCours;
  modele.EstExtrait = 1;
  TResultatParCode* r = nullptr;
  std::uint32_t nouveau = 0;
  if (!CreerConseilDeClasseSurModele(base, modele, &r, 0, &nouveau) || nouveau == 0)
    return dsRefus(r, "FicDupliquerSessionConseilGenreConseil", refus);
  delete r;
  // The council's own unavailabilities follow the same choice as the participants' ones, whereas
  // the convocations below are copied in every case.
  if (garderIndispos)
    for (const std::uint32_t i : TIndisponibiliteConseil::DeConseil(base, conseil)) {
      TypeIndisponibiliteConseil a;
      if (!TIndisponibiliteConseil::LireArticle(base, i, a)) continue;
      a.Ident = 0;
      a.ConseilDeClasse = nouveau;
      r = nullptr;
      if (!CreerIndisponibiliteConseilSurModele(base, a, &r)) return dsRefus(r, "FicDupliquerSessionConseilGenreIndispo", refus);
      delete r;
    }
  for (const std::uint32_t v : TConvocationConseil::DeConseil(base, conseil)) {
    TypeConvocationConseil a;
    if (!TConvocationConseil::LireArticle(base, v, a)) continue;
    a.Ident = 0;
    a.ConseilDeClasse = nouveau;
    r = nullptr;
    if (!CreerConvocationConseilSurModele(base, a, &r)) return dsRefus(r, "FicDupliquerSessionConseilGenreConvocation", refus);
    delete r;
  }
  // Kept placed: un-placed when one of its slots is taken in the new session.
  if (!o.Depositionner && dsPlace(cours.Etat) &&
      PlacesOccupees(cours.Place, cours.Duree, dsContenu(base, nouvelle, nouveau), 0) &&
      !dsDepositionner(base, nouveauCours, cours.Duree))
    return dsRefus(nullptr, "FicDupliquerSessionConseilGenreConseil", refus);
  return true;
}

}  // namespace

// Any slot beyond either array counts as taken: with 8 slots, a start of 6 and a length of 2 tests
// slots 6 and 7, while a start of 7 returns true at once. The sum is made in 64 bits so that a
// large start cannot wrap round. A mask of 0 leaves only the hard conflicts to decide.
bool PlacesOccupees(std::uint32_t premiere, std::uint32_t longueur, const TypeOccupationConseils& contenu,
                    std::uint8_t masque) {
  const std::vector<std::uint32_t>& durs = contenu.ConflitsDurs();
  const std::vector<std::uint8_t>& resume = contenu.Resume();
  const std::uint64_t fin = static_cast<std::uint64_t>(premiere) + longueur;
  if (fin > durs.size() || fin > resume.size()) return true;
  for (std::uint64_t x = premiere; x < fin; ++x)
    if (durs[x] != 0 || (resume[x] & masque) != 0) return true;
  return false;
}

// The councils of the day's first start go to the end and the others move up. With councils of 2
// slots at 0, 2 and 4 that share a participant and have no other conflict, the first is un-placed,
// the second goes to 0, the third to 2, and the first comes back at 4. One council without a free
// start makes the whole day fail.
bool PermuterConseilsJour(TNetBase* base, std::uint32_t session, std::uint32_t jour) {
  TSessionLue lue;
  if (!LireSessionBornee(base, session, lue) || !lue.Utilisable) return false;
  const TypeSessionConseil& s = lue.Article;
  // First slot of the day, counted from the start of the session: day 2 with 8 slots a day covers
  // slots 16 to 23.
  const std::uint32_t premiere = jour * s.DureeParJour;
  // The day's starts in order, each with the councils placed there.
  std::map<std::uint32_t, std::vector<TConseilDuJour>> debuts;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    TypeConseilDeClasse c;
    TypeCours cours;
    if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) || !dsPlace(cours.Etat) ||
        cours.Place < premiere || cours.Place >= premiere + s.DureeParJour)
      continue;
    // The map sorts by start, which gives the order of the moves; councils held at the same time
    // share one entry and count as one start.
    debuts[cours.Place].push_back({conseil, c.Cours, cours.Place, cours.Duree, cours.Etat});
  }
  // With a single start there is nothing to exchange, so the day is reported as not rotated.
  if (debuts.size() < 2) return false;
  std::map<std::uint32_t, TPlacementMemorise> memo;
  auto memoriser = [&](const TConseilDuJour& c) { memo[c.Cours] = {c.Place, c.Etat}; };
  return EssayerDansTransaction(base, [&] {
    // The first start is un-placed as a group before anything moves, which frees the room that the
    // following councils move up into.
    const std::vector<TConseilDuJour>& premiers = debuts.begin()->second;
    for (const TConseilDuJour& c : premiers) {
      memoriser(c);
      if (!dsDepositionner(base, c.Cours, c.Duree)) return false;
    }
    // Earlier starts go first, so that each council can use the slots just left by the one before
    // it.
    for (auto it = std::next(debuts.begin()); it != debuts.end(); ++it)
      for (const TConseilDuJour& c : it->second) {
        memoriser(c);
        if (!dsDeplacerDansJour(base, s, session, memo, c, false, premiere)) return false;
      }
    for (const TConseilDuJour& c : premiers)
      if (!dsDeplacerDansJour(base, s, session, memo, c, true, premiere)) return false;
    return true;
  });
}

// Returns the number of days rotated. Each day is tried separately, so one that cannot rotate does
// not stop the next; an unusable session gives 0.
std::uint32_t PermuterConseilsSession(TNetBase* base, std::uint32_t session) {
  TSessionLue lue;
  if (!LireSessionBornee(base, session, lue) || !lue.Utilisable) return 0;
  std::uint32_t n = 0;
  for (std::int32_t jour = 0; jour < lue.Article.JoursDansSession; ++jour)
    n += PermuterConseilsJour(base, session, static_cast<std::uint32_t>(jour)) ? 1 : 0;
  return n;
}

// Converts a length between two resolutions: 3 slots at 2 per hour become 3 * 4 / 2 = 6 at 4 per
// hour. The division rounds down, so 1 slot going from 4 to 2 per hour gives 0 and takes the
// default instead. The result is capped at the day's length when that is known.
std::uint32_t DureeConseilCopiee(std::uint32_t duree, std::uint32_t placesAncienne, std::uint32_t placesNouvelle,
                                 std::uint32_t defaut, std::uint32_t parJour) {
  std::uint32_t d = placesAncienne == 0 ? duree : duree * placesNouvelle / placesAncienne;
  if (d == 0) d = defaut;
  return parJour > 0 ? std::min(d, parJour) : d;
}

// Returns the new session's identifier, or 0 when refused, with the reason in refus. A source that
// cannot be read also gives 0, but leaves refus empty.
std::uint32_t DupliquerSessionConseil(TNetBase* base, std::uint32_t source, const TOptionsDuplication& o,
                                      std::string& refus) {
  refus.clear();
  TypeSessionConseil ancienne;
  if (!TSessionConseil::LireArticle(base, source, ancienne)) return 0;
  // Places are counted from the session's first day, so only a start on the same weekday keeps
  // each one on its weekday. Unavailabilities are therefore copied only in that case, whatever the
  // option says.
  const bool memeJour = platform::JourDeLaSemaine(std::floor(o.PremierJour)) == platform::JourDeLaSemaine(std::floor(ancienne.DateDebut));
  const bool garderIndispos = memeJour && !o.SupprimerIndispos;
  std::uint32_t nouvelle = 0;
  const bool fait = EssayerDansTransaction(base, [&] {
    TypeSessionConseil copie = ancienne;
    copie.Ident = 0;
    EcrireTexteCourt(&copie.Libelle, LargeurLibelleSessionConseil, TexteCoupe(o.Nom, LongueurNomSession));
    copie.DateDebut = std::floor(o.PremierJour);
    // The first day is itself one of the session's days, hence the minus one: a session of 3 days
    // ends 2 open days after its start.
    copie.DateFin = AvancerJoursOuvres(base, copie.DateDebut, std::max(ancienne.JoursDansSession - 1, 0));
    TResultatParCode* r = nullptr;
    if (!CreerSessionConseilSurModele(base, copie, &r, 0, &nouvelle) || nouvelle == 0)
      return dsRefus(r, "FicDupliquerSessionConseilGenreSession", refus);
    delete r;
    for (const std::uint32_t n : TCoursGenantSession::DeSession(base, source)) {
      TypeCoursGenantSession a;
      if (!TCoursGenantSession::Lire(base, n, a)) continue;
      r = nullptr;
      // The new session may already have the course's record (made with the session).
      const std::uint32_t existant = TCoursGenantSession::Chercher(base, nouvelle, a.Cours);
      // An existing record is updated rather than created a second time, so the source's setting
      // wins over the one made with the session.
      const bool ok = existant != 0 ? ModifierEstGenantCoursGenantSession(base, existant, a.EstGenant != 0, &r)
                                    : CreerCoursGenantSession(base, nouvelle, a.Cours, a.EstGenant != 0, &r);
      if (!ok) return dsRefus(r, "FicDupliquerSessionConseilGenreCoursGenant", refus);
      delete r;
    }
    for (const std::uint32_t h : HorairesDeSession(base, source)) {
      const TypeHoraireSession t = LireHoraireSession(base, h);
      r = nullptr;
      if (!CreerHoraireSession(base, nouvelle, t.PlaceDansJour, t.PositionPlage, t.Horaire, &r))
        return dsRefus(r, "FicDupliquerSessionConseilGenreHoraire", refus);
      delete r;
    }
    if (garderIndispos)
      for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(base, source)) {
        TypeIndisponibiliteParticipantConseil a;
        if (!TIndisponibiliteParticipantConseil::LireArticle(base, i, a)) continue;
        a.Ident = 0;
        a.SessionConseil = nouvelle;
        r = nullptr;
        if (!CreerIndisponibiliteParticipantConseilSurModele(base, a, &r))
          return dsRefus(r, "FicDupliquerSessionConseilGenreIndispo", refus);
        delete r;
      }
    for (const std::uint32_t c : TConseilDeClasse::DeSession(base, source))
      if (!dsCopierConseil(base, c, nouvelle, ancienne, copie, o, garderIndispos, refus)) return false;
    // The count is ignored on purpose: a day that cannot be rotated keeps its councils where they
    // were copied and does not refuse the duplication.
    if (o.Permuter && !o.Depositionner) (void)PermuterConseilsSession(base, nouvelle);
    return true;
  });
  // The identifier is filled in before the later steps run, so it may be set even though one of
  // them refused; only the transaction's outcome decides what is returned.
  return fait ? nouvelle : 0;
}

TModeleDuplicationSession::TModeleDuplicationSession(TNetBase* base, IServicesSessionsConseil* services,
                                                     std::uint32_t session)
    : Base(base), Services(services), Session(session) {
  const TGrilleSemaine g = GrilleDeBase(base);
  TypeSessionConseil a;
  std::int32_t jours = 0;
  if (TSessionConseil::LireArticle(base, session, a)) {
    Options.Nom = TexteCoupe(TraduireOuCle("FicDupliquerSessionConseilCopieDe") + " " + LireTexteCourt(&a.Libelle),
                             LongueurNomSession);
    Options.PremierJour = std::floor(a.DateDebut);
    jours = a.JoursDansSession;
  } else {
    // A session that cannot be read is replaced by 0, which validation later refuses.
    Session = 0;
    Options.PremierJour = std::floor(g.DebutAnnee);
  }
  JourSource = platform::JourDeLaSemaine(Options.PremierJour);
  DateMin = std::floor(g.DebutAnnee);
  // The last first date: the year's last open day moved back by the session's open days.
  DateMax = std::floor(g.FinAnnee);
  while (DateMax > DateMin && !EstJourOuvreSession(base, DateMax)) DateMax -= 1;
  // Steps back one day at a time and counts only open days. For 3 session days in a year ending on
  // an open Friday, with Thursday and Wednesday open, the last first day is that Wednesday.
  for (std::int32_t n = std::max(jours - 1, 0); n > 0 && DateMax > DateMin;) {
    DateMax -= 1;
    n -= EstJourOuvreSession(base, DateMax);
  }
  // The upper bound is raised to the lower one if needed, since std::clamp requires ordered
  // bounds.
  Options.PremierJour = std::clamp(Options.PremierJour, DateMin, std::max(DateMin, DateMax));
  AppliquerActivations();
}

std::string TModeleDuplicationSession::TexteExplication() const {
  const auto regionaux = platform::ParametresRegionaux();
  // Weekday numbers start at 1 and the array of names at 0, hence the minus one. Without regional
  // settings the name stays empty.
  const std::string jour =
      regionaux != nullptr ? regionaux->JoursLongs[static_cast<std::size_t>(platform::JourDeLaSemaine(Options.PremierJour) - 1)]
                           : std::string();
  return Formater(TexteRessource(RS_Explication), {jour, jour});
}

void TModeleDuplicationSession::AppliquerActivations() {
  // On another weekday both boxes are locked, because the date change has already forced them on.
  SupprimerActif = DepositionnerActif = MemeJour;
  // The rotation moves placed councils: offered on the same weekday while they stay placed.
  PermuterActif = MemeJour && !Options.Depositionner;
  if (!PermuterActif) Options.Permuter = false;
}

void TModeleDuplicationSession::DefinirNom(const std::string& texte) { Options.Nom = TexteCoupe(texte, LongueurNomSession); }

// Reacts only when the weekday starts or stops matching the source's. Going from a matching Monday
// to Tuesday saves the three choices and forces un-placing; going on to Wednesday returns early,
// so the forced values do not overwrite the saved ones; a later Monday restores them.
void TModeleDuplicationSession::DefinirPremierJour(double date) {
  Options.PremierJour = std::floor(date);
  const bool meme = platform::JourDeLaSemaine(Options.PremierJour) == JourSource;
  if (meme == MemeJour) return;
  if (!meme) {
    SupprimerMemo = Options.SupprimerIndispos, DepositionnerMemo = Options.Depositionner, PermuterMemo = Options.Permuter;
    Options.SupprimerIndispos = Options.Depositionner = true;
    Options.Permuter = false;
  } else {
    Options.SupprimerIndispos = SupprimerMemo;
    Options.Depositionner = DepositionnerMemo;
    // Rotation cannot come back together with un-placing, which leaves no placed council to move.
    Options.Permuter = DepositionnerMemo ? false : PermuterMemo;
  }
  MemeJour = meme;
  AppliquerActivations();
}

void TModeleDuplicationSession::CocherSupprimerIndispos(bool coche) {
  if (SupprimerActif) Options.SupprimerIndispos = coche;
}

void TModeleDuplicationSession::CocherDepositionner(bool coche) {
  // Ticking a box that is already ticked must do nothing, otherwise the remembered rotation choice
  // would be replaced by the false set the first time.
  if (!DepositionnerActif || coche == Options.Depositionner) return;
  if (coche) {
    PermuterAvantDepositionner = Options.Permuter;
    Options.Permuter = false;
  } else {
    Options.Permuter = PermuterAvantDepositionner;
  }
  // Set before the activations are recomputed, since they derive the rotation box from this value.
  Options.Depositionner = coche;
  AppliquerActivations();
}

void TModeleDuplicationSession::CocherPermuter(bool coche) {
  if (PermuterActif) Options.Permuter = coche;
}

// The checks that need no writing come first: read-only use, then the name, then the date. An
// empty name gets the same message as one already taken. After a refusal the options are
// unchanged, so the user can correct them and try again.
bool TModeleDuplicationSession::Valider() {
  if (Servir().Consultation() || Session == 0) return false;
  if (Options.Nom.empty() || TSessionConseil::Chercher(Base, Options.Nom) != 0) {
    Servir().Information(TraduireOuCle("FicDupliquerSessionConseilSessionExistante"));
    return false;
  }
  if (!EstJourOuvreSession(Base, Options.PremierJour)) {
    Servir().Information(TraduireOuCle("FicDupliquerSessionConseilDateCorrespondPasJourOuvre"));
    return false;
  }
  std::string refus;
  const std::uint32_t copie = DupliquerSessionConseil(Base, Session, Options, refus);
  if (copie == 0) {
    Servir().Information(refus);
    return false;
  }
  // Recorded before the change is signalled, so the new session is already known to whatever the
  // signal sets off.
  ContexteSessionsConseil(Base).DerniereSessionDupliquee = copie;
  Servir().SignalerModification();
  return true;
}

}  // namespace brevanor
