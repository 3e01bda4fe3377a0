/*
 * Lays the class councils of a session out on grids whose slices are dates, held as whole day
 * numbers. TRessourcesGrillesConseils cuts the chosen weeks into lists of working days, one list
 * per grid, and CreerCours hands the current list to a TCoursDansGrilleEmploiConseil. Its Remplir
 * turns councils into blocks, and Couleurs and Contenu then read the council behind the current
 * block. Debuter has to run first, since it builds the grids and the last date that the labels and
 * blocks are checked against.
 */
#include "print/timetables/GrillesConseils.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/establishment/HorairesSession.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCoordsUtilesEmploiConseil, TCoordsUtilesGrilleZOK)
BV_DEFINIR_CLASSE(TCoursDansGrilleEmploiConseil, TCoursDansGrilleZOK)
BV_DEFINIR_CLASSE(TRessourcesGrillesConseils, TRessourcesGrilles)

namespace {

// Strips spaces and tabs only; a text made of nothing else becomes empty, which the callers test
// for.
std::string Rogner(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return std::string(t.substr(debut, t.find_last_not_of(" \t") - debut + 1));
}

const TOptionsImprimableConseils* optionsConseils(const TOptionsImprimableGrille& o) {
  return dynamic_cast<const TOptionsImprimableConseils*>(&o);
}

std::string DeuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// ---- Working days

TCalendrierConseils::TCalendrierConseils(TNetBase* base) {
  const TGrilleSemaine g = GrilleDeBase(base);
  debutAnnee_ = static_cast<std::int32_t>(std::floor(g.DebutAnnee));
  // ouverts_ answers by offset from the first day of the year, while indices_ lists the open
  // offsets in order, to go from a working-day rank to its offset.
  ouverts_ = g.JoursOuvres;
  for (std::uint32_t i = 0; i < 7; ++i)
    if (ouverts_[i]) indices_.push_back(i);
}

bool TCalendrierConseils::EstOuvre(std::int32_t date) const {
  // The second modulo keeps the index in 0 to 6 for dates before the start of the year: a
  // difference of -1 gives -1, then 6.
  const std::int32_t i = ((date - debutAnnee_) % 7 + 7) % 7;
  return ouverts_[static_cast<std::size_t>(i)];
}

// Both ends count; an end before the start gives 0.
std::int32_t TCalendrierConseils::OuvresEntre(std::int32_t debut, std::int32_t fin) const {
  std::int32_t n = 0;
  for (std::int32_t d = debut; d <= fin; ++d) n += EstOuvre(d) ? 1 : 0;
  return n;
}

std::int32_t TCalendrierConseils::Ajouter(std::int32_t date, std::int32_t n) const {
  // With no open day in the week the loop below would never end.
  if (indices_.empty()) return date;
  // Steps before testing, so the result lies strictly after the date when n is positive. With n at
  // 0 the date comes back as it is, even on a closed day.
  while (n > 0)
    if (EstOuvre(++date)) --n;
  return date;
}

std::int32_t TCalendrierConseils::DateJour(std::uint32_t jour, std::int32_t semaine) const {
  // The day is a rank among the working days, and weeks count from 1. With open offsets 0, 1, 3,
  // 4, rank 2 in week 3 lies 14 + 3 = 17 days after the start of the year. A rank past the end
  // uses offset 0.
  const std::uint32_t i = jour < indices_.size() ? indices_[jour] : 0;
  return debutAnnee_ + 7 * (semaine - 1) + static_cast<std::int32_t>(i);
}

// ---- Coordinates

TCoordsUtilesEmploiConseil::TCoordsUtilesEmploiConseil(TNetBase* base, TypeJoursConseil jours,
                                                       const ISessionConseilsImp* session)
    : TCoordsUtilesGrilleZOK(base, TypeDomaineHebdomadaire{}, session != nullptr ? session->PlacesParJour() : 0),
      jours_(std::move(jours)),
      session_(session) {}

void TCoordsUtilesEmploiConseil::TranchesCandidates(const TOptionsImprimableGrille&, std::vector<std::int32_t>& t) {
  t.insert(t.end(), jours_.begin(), jours_.end());
}

std::string TCoordsUtilesEmploiConseil::LibelleHoraire(std::uint8_t genre, std::uint32_t position, bool force) {
  if (session_ == nullptr) return {};
  // Any kind other than the start label reads the end time of the place.
  const std::uint8_t extremite = genre == LibelleDebutPosition ? HoraireDebutPlage : HoraireFinPlage;
  const double horaire = session_->Horaire(position, extremite);
  std::string texte = horaire != 0 ? TexteHoraire(horaire) : std::string();
  // When the next place starts at the same time, the start label is left to that one, so of
  // several places sharing a start only the last shows it. The force flag keeps them all.
  if (genre == LibelleDebutPosition && !force && position + 1 < session_->PlacesParJour() &&
      session_->Horaire(position + 1, HoraireDebutPlage) == horaire)
    texte.clear();
  if (!texte.empty() && texte.front() == '0') texte.erase(0, 1);
  return texte;
}

// ---- Councils of a grid

TCoursDansGrilleEmploiConseil::TCoursDansGrilleEmploiConseil(TNetBase* base, const TParticipantListeConseil& participant,
                                                             const ISessionConseilsImp* session, TypeJoursConseil jours,
                                                             const TypeDomaineHebdomadaire& semaines,
                                                             std::int32_t derniereDate)
    : TCoursDansGrilleZOK(base, semaines),
      modeSession_(false),
      participant_(participant),
      session_(session),
      jours_(std::move(jours)),
      derniereDate_(derniereDate) {
  // Built from jours_ because the parameter has already been moved from; jours_ itself stays
  // filled for Remplir.
  Coords = CreerPossede<TCoordsUtilesEmploiConseil>(base, jours_, session);
}

TCoursDansGrilleEmploiConseil::TCoursDansGrilleEmploiConseil(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                                             const ISessionConseilsImp* session, TypeJoursConseil jours,
                                                             std::int32_t derniereDate)
    : TCoursDansGrilleZOK(base, semaines),
      modeSession_(true),
      session_(session),
      jours_(std::move(jours)),
      derniereDate_(derniereDate) {
  Coords = CreerPossede<TCoordsUtilesEmploiConseil>(base, jours_, session);
}

// Selects the councils, clips them to the displayed hours and dates, and adds one block for each
// that remains. In test mode it stops at the first block, enough to know that the grid is not
// empty.
void TCoursDansGrilleEmploiConseil::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  conseils_.clear();
  if (session_ == nullptr || jours_.empty()) return;
  // At least 1, because it divides the council's place below.
  const std::uint32_t p = std::max<std::uint32_t>(session_->PlacesParJour(), 1);
  const TRenduGrille& rendu = *options.RenduGrille;
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  const TypeDomaineHebdomadaire semaines = GetSemaines();
  const bool uneSemaine = semaines.Compter() == 1;
  const TCalendrierConseils calendrier(Base());
  const std::int32_t premiereDate = static_cast<std::int32_t>(std::floor(session_->PremiereDate()));
  for (const TConseilImp& conseil : session_->Conseils()) {
    if (!modeSession_ && !session_->Participe(conseil, participant_)) continue;
    // Kept only with Etat from 1 to 3 and Etat2 other than 1.
    if (conseil.Etat < 1 || conseil.Etat > 3 || conseil.Etat2 == 1) continue;
    // Only the councils of exactly the grid's weeks, when asked.
    if (oz != nullptr && (oz->FiltreCours & BitImp(impQueCoursDuDomaine)) != 0 &&
        !(conseil.Semaines == TypeDomaineHebdomadaire::AnneeEntiere()) && !(conseil.Semaines == semaines))
      continue;
    // Place numbers run through the days one after another: with 10 places a day, place 23 is day
    // 2, step 3, both from 0.
    const std::uint32_t jour = conseil.Place / p, pas = conseil.Place % p;
    // HeureFin is itself displayed, whereas step plus duration is the first place after the
    // council. One ending exactly at HeureDebut is therefore out.
    if (pas + conseil.Duree <= rendu.HeureDebut || pas > rendu.HeureFin) continue;
    TypeCoursDansGrille b;
    b.Cours = conseil.Cours;
    // When the grid covers a single week the block takes the full width; otherwise alternation 0
    // or 1 selects half 1 or 2, and other values the full width.
    b.Moitie = uneSemaine ? 0 : conseil.Alternance == 0 ? 1 : conseil.Alternance == 1 ? 2 : 0;
    b.Debut = std::max(pas, rendu.HeureDebut);
    // A start within HeureFin also guarantees that the clipped duration below is at least 1 and
    // cannot wrap around.
    if (conseil.Duree == 0 || b.Debut > rendu.HeureFin) continue;
    // The places cut off before HeureDebut come off the duration, then those after HeureFin. For
    // step 2, duration 5 and hours 4 to 5, the start becomes 4, the duration 5 - 2 = 3, then 6 - 4
    // = 2.
    std::uint32_t duree = conseil.Duree - (b.Debut - pas);
    if (b.Debut + duree > rendu.HeureFin + 1) duree = rendu.HeureFin + 1 - b.Debut;
    b.Duree = duree;
    // The council's day counts working days from the session's first date, not calendar days, so
    // closed days are stepped over.
    const std::int32_t date = calendrier.Ajouter(premiereDate, static_cast<std::int32_t>(jour));
    // Relies on jours_ being in ascending order and not empty. derniereDate_ also excludes the
    // days that merely fill up the last grid.
    if (date > derniereDate_ || date < jours_.front() || date > jours_.back()) continue;
    b.Tranche = date;
    conseils_.push_back(conseil);
    // Index of the council plus one, taken after the push: 0 stays free to mean a block without a
    // council, which Couleurs and Contenu test.
    b.Cle2 = static_cast<std::uint32_t>(conseils_.size());
    Ajouter(b);
    if (test) break;
  }
  Rembobiner();
}

void TCoursDansGrilleEmploiConseil::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) {
  fond = 0xFFFFFF, texte = 0;
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (oz == nullptr || EstVide() || Courant().Cle2 == 0) return;
  const TConseilImp& c = ConseilCourant();
  // Only the first room gives its colour; a council without a room counts as white.
  const TColor salle = c.Salles.empty() ? 0xFFFFFF : CouleurDessineeImp(c.Salles.front().Couleur);
  // Modes 1, 3 and 4 colour the background and derive a contrasting text colour from it, so the
  // background must be set first. Modes 2 and 5 colour the text on white.
  switch (oz->CouleurCours) {
    case 1: fond = CouleurDessineeImp(c.Couleur), texte = CouleurTexteContrastee(fond); break;
    case 2: texte = CouleurDessineeImp(c.Couleur); break;
    case 3:
      fond = CouleurDessineeImp(options.RenduGrille->CouleurCoursUni), texte = CouleurTexteContrastee(fond);
      break;
    case 4: fond = salle, texte = CouleurTexteContrastee(fond); break;
    case 5: texte = salle; break;
    default: break;
  }
}

void TCoursDansGrilleEmploiConseil::Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) {
  contenu.clear();
  if (EstVide() || Courant().Cle2 == 0) return;
  const TRenduCoursZOK& rendu = GetRenduCours(options);
  const TConseilImp& c = ConseilCourant();
  std::int32_t elementPrecedent = -1;
  // Starts a new line on request, for the first text, or when the element kind changes; otherwise
  // the text joins the current line. Two classes and a room give the classes on one line and the
  // room on the next. Blank texts return early without touching elementPrecedent, so they do not
  // affect the layout.
  const auto ajouter = [&](std::string texte, std::uint8_t style, std::int32_t element, bool nouvelleLigne) {
    texte = Rogner(texte);
    if (texte.empty()) return;
    const bool ligne = nouvelleLigne || contenu.empty() || element != elementPrecedent;
    contenu.push_back({std::move(texte), style, static_cast<std::uint8_t>(ligne ? 2 : SeparateurMemeLigne)});
    elementPrecedent = element;
  };
  // Without a name the civility is not printed alone. With a name but no civility, the outer trim
  // removes the joining space.
  if (!Rogner(c.NomPresident).empty())
    ajouter(Rogner(Rogner(c.CivilitePresident) + " " + Rogner(c.NomPresident)), rendu.Professeur.Style, 0, true);
  for (const std::string& classe : c.Classes) ajouter(classe, rendu.ClasseGroupePartie.Style, 1, false);
  for (const TConseilImp::TSalle& s : c.Salles) ajouter(s.Nom, rendu.Salle.Style, 2, false);
  // A closing date of 0 counts as none.
  if (rendu.DateClotureNotation.Actif && c.DateCloture > 0) {
    const platform::TDateJMA d = platform::DecoderDate(c.DateCloture);
    const std::string jour = TJoursOuvres::NomJourSelonPremierJour(
        1, static_cast<std::uint32_t>(platform::JourDeLaSemaine(c.DateCloture) - 1), false);
    ajouter("(" + jour + " " + DeuxChiffres(d.Jour) + "/" + DeuxChiffres(d.Mois) + ")", rendu.DateClotureNotation.Style,
            3, false);
  }
}

// ---- Grids

TRessourcesGrillesConseils::TRessourcesGrillesConseils(TNetBase* base, bool modeSession)
    : TRessourcesGrilles(base, ConseilImp), modeSession_(modeSession) {}

void TRessourcesGrillesConseils::Terminer() {
  TRessourcesGrilles::Terminer();
  // jours_ is read with the same index as grilles_, so lists left over from an earlier run would
  // pair with the wrong grids.
  jours_.clear();
}

std::int32_t TRessourcesGrillesConseils::Debuter(const TOptionsImprimableGrille& options) {
  // Clears the previous run, so that calling this again does not pile up grids.
  Terminer();
  const TOptionsImprimableConseils* oc = optionsConseils(options);
  // Without a session or a table of resources no grid is added.
  if (oc != nullptr && oc->Session != nullptr && Ressources() != nullptr)
    for (std::int32_t i = 0; i < Ressources()->Nombre(); ++i) AjouterGrilles(Ressources()->GetNumero(i), *oc);
  Positionner(0);
  return NombreGrilles();
}

void TRessourcesGrillesConseils::AjouterGrilles(std::uint32_t ressource, const TOptionsImprimableConseils& options) {
  const TCalendrierConseils calendrier(Base());
  const TypeDomaineHebdomadaire& semaines = options.Semaines;
  std::int32_t premiere = 0, derniere = 0;
  // Only the first and last chosen weeks matter for the range: choosing weeks 3 and 5 also lays
  // out the working days of week 4.
  for (std::int32_t s = 1; s <= 52; ++s)
    if (semaines.Contient(s)) {
      if (premiere == 0) premiere = s;
      derniere = s;
    }
  const std::vector<std::uint32_t>& utiles = options.RenduGrille->JoursUtiles;
  // Nothing to lay out without a week or a day; front and back below need a list that is not
  // empty.
  if (premiere == 0 || utiles.empty()) return;
  premiereDate_ = calendrier.DateJour(utiles.front(), premiere);
  derniereDate_ = calendrier.DateJour(utiles.back(), derniere);
  // 0 days per grid: the range is not cut, one grid holds all its working days; below 0 counts as 1.
  std::int32_t fin = derniereDate_;
  const std::int32_t r = calendrier.OuvresEntre(premiereDate_, fin);
  // The lower bound of 1 on both branches protects the modulo and the division below.
  const std::int32_t n = options.NombreJoursParGrille == 0 ? std::max(r, 1)
                                                            : std::max<std::int32_t>(options.NombreJoursParGrille, 1);
  // Extends the range so that the last grid is full. With 12 working days and 5 per grid, the end
  // moves to the 14th working day after the first, giving 15 days in 3 grids. derniereDate_ keeps
  // the real end, so the added days get no label and no council.
  if (r % n != 0) fin = calendrier.Ajouter(premiereDate_, n * (r / n + 1) - 1);
  const std::uint32_t periode = modeSession_ ? options.Session->Valeur() : 0;
  TypeJoursConseil jours;
  const auto ajouterGrille = [&] {
    TGrille g;
    g.Ressource = ressource, g.Genre = ConseilImp, g.Semaines = semaines, g.Periode = periode;
    g.Ressources = std::make_unique<TTableRessourcesImp>();
    grilles_.push_back(std::move(g));
    jours_.push_back(std::move(jours));
    // A moved-from vector has no guaranteed content; clearing it makes it ready for the next grid.
    jours.clear();
  };
  for (std::int32_t d = premiereDate_; d <= fin; ++d) {
    if (!calendrier.EstOuvre(d)) continue;
    jours.push_back(d);
    if (static_cast<std::int32_t>(jours.size()) == n || d == fin) ajouterGrille();
  }
  // Days remain here only when fin is a closed day, because the loop skips it before reaching its
  // end test.
  if (!jours.empty()) ajouterGrille();
}

const TParticipantListeConseil* TRessourcesGrillesConseils::ParticipantCourant(const TOptionsImprimableGrille& o) const {
  const TOptionsImprimableConseils* oc = optionsConseils(o);
  if (modeSession_ || Fini || oc == nullptr) return nullptr;
  // Outside session mode the resource number is an index from 0 into the participants of the
  // options, not a record number.
  const std::uint32_t i = grilles_[courante_].Ressource;
  return i < oc->Participants.size() ? &oc->Participants[i] : nullptr;
}

TPossede<TCoursDansGrille> TRessourcesGrillesConseils::CreerCours(const TOptionsImprimableGrille& options) {
  const TOptionsImprimableConseils* oc = optionsConseils(options);
  const ISessionConseilsImp* session = oc != nullptr ? oc->Session : nullptr;
  // Past the last grid there is no entry to read, so the result has no days, and its Remplir
  // returns without adding a block.
  if (Fini) return CreerPossede<TCoursDansGrilleEmploiConseil>(Base(), TypeDomaineHebdomadaire{}, session,
                                                               TypeJoursConseil{}, derniereDate_);
  const TGrille& g = grilles_[courante_];
  // The participant selects the constructor: with one, only the councils he takes part in are
  // kept; without one, all those of the session.
  if (const TParticipantListeConseil* p = ParticipantCourant(options))
    return CreerPossede<TCoursDansGrilleEmploiConseil>(Base(), *p, session, jours_[courante_], g.Semaines,
                                                       derniereDate_);
  return CreerPossede<TCoursDansGrilleEmploiConseil>(Base(), g.Semaines, session, jours_[courante_], derniereDate_);
}

std::string TRessourcesGrillesConseils::LibelleTranche(std::int32_t tranche, bool longue,
                                                       const TOptionsImprimableGrille&) {
  // A day added to fill up the last grid keeps its column but has no heading.
  if (tranche > derniereDate_) return {};
  const platform::TDateJMA d = platform::DecoderDate(tranche);
  const std::string jour = TJoursOuvres::NomJourSelonPremierJour(
      1, static_cast<std::uint32_t>(platform::JourDeLaSemaine(tranche) - 1), longue);
  return jour + " " + DeuxChiffres(d.Jour) + " " + DeuxChiffres(d.Mois);
}

std::string TRessourcesGrillesConseils::TexteTravers(std::int32_t tranche, std::uint32_t,
                                                     const TOptionsImprimableGrille&) {
  if (tranche > derniereDate_) return {};
  // Holiday bounds are rounded down to whole days and both included, so a one-day holiday matches
  // its own date.
  for (const auto& [numero, f] : JoursFeries(Base()))
    if (tranche >= std::floor(f.DateDebut) && tranche <= std::floor(f.DateFin))
      return TraduireOuCle("WinImpressionRessourceGrilleFerie");
  return {};
}

// Assembles the title in a fixed order: participant or planning wording, session name, dates in
// brackets when asked, then the comment.
std::string TRessourcesGrillesConseils::TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) {
  const TOptionsImprimableConseils* oc = optionsConseils(options);
  if (oc == nullptr || oc->Session == nullptr || Fini) return {};
  std::string titre;
  if (const TParticipantListeConseil* p = ParticipantCourant(options)) {
    titre = Rogner(p->Nom + " " + p->Prenom);
    // The civility goes in front only when its option is set and it is not blank, which avoids a
    // leading space.
    if ((oc->ComplementTitre & BitImp(impComplementCivilite)) != 0 && !Rogner(p->Civilite).empty())
      titre = Rogner(p->Civilite) + " " + titre;
    titre += " - " + TraduireOuCle("ImpConseilsDeClasseSession");
  } else {
    titre = TraduireOuCle("ImpPlanningConseilsSession");
  }
  titre += " " + oc->Session->Nom();
  if ((oc->ContenuTitre & BitImp(impTitreDatesPeriode)) != 0) {
    const std::vector<std::uint32_t>& u = options.RenduGrille->JoursUtiles;
    if (!u.empty())
      titre += " (" +
               LibelleDatesSemaines(Base(), u.front(), u.back(), static_cast<std::uint8_t>(std::clamp(niveau, 0, 2)),
                                    grilles_[courante_].Semaines) +
               ")";
  }
  // A blank comment adds nothing, not even the separating space.
  if (!Rogner(oc->CommentaireTitre).empty()) titre = Rogner(titre) + " " + Rogner(oc->CommentaireTitre);
  return titre;
}

}  // namespace brevanor
