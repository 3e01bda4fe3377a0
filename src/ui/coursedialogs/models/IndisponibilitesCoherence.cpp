/*
 * Works out what the unavailability grid shows, how its cells are coloured and how a rectangle
 * painted with the mouse reaches the base. Construction gathers the resources, drops those without
 * unavailabilities, builds the selector and fills two working arrays, one per fortnight. The
 * selector only keeps a state: Actualiser has to run after it changes for the arrays to follow.
 * Painting alters the arrays it was given by reference, starting again from copies taken at the
 * press, and its release yields a rectangle. Ecrire passes that rectangle to the availability
 * editing and reloads the arrays, so what is seen after a write comes from the base, not from the
 * painting.
 */
#include "ui/coursedialogs/models/IndisponibilitesCoherence.h"

#include <algorithm>

#include "engine/constraints/ZoKAnnuel.h"
#include "engine/models/ModeleCoherenceVariable.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

std::uint8_t TContexteIndisponibilitesVariable::GetTypeIndisponibilite() { return Modele.TypeIndisponibilite; }
void TContexteIndisponibilitesVariable::SetTypeIndisponibilite(std::uint8_t type) { Modele.TypeIndisponibilite = type; }
std::uint8_t TContexteIndisponibilitesVariable::GetQuinzaine() { return Modele.Quinzaine; }
void TContexteIndisponibilitesVariable::SetQuinzaine(std::uint8_t quinzaine) { Modele.Quinzaine = quinzaine; }
std::uint8_t TContexteIndisponibilitesVariable::GetGenreVariable() { return Modele.ModeIndisponibiliteEchec; }
bool TContexteIndisponibilitesVariable::CoursSuivant(std::int32_t& position, std::uint32_t& cours) {
  return Modele.CoursSuivant(position, cours);
}
std::uint32_t TContexteIndisponibilitesVariable::NombreCours() {
  // A negative count is brought up to 0 first, since the cast would turn -1 into 4294967295.
  return static_cast<std::uint32_t>(std::max(Modele.NombreCours(), 0));
}

TSelectionneurIndisponibilites::TSelectionneurIndisponibilites(bool avecCours, std::vector<TPaireSelectionneur> paires,
                                                               bool ressourcesRetirees)
    : Cours(avecCours), Retirees(ressourcesRetirees), ListePaires(std::move(paires)) {
  const std::size_t n = ListePaires.size();
  // With one thing at most to show there is nothing to choose, so a plain title is enough: a lone
  // resource, the courses without any resource, or nothing at all.
  if ((!Cours && n == 1) || (Cours && n == 0) || (!Cours && n == 0)) {
    Sorte = TControles::Titre;
  } else if (Cours && n == 1) {
    Sorte = TControles::DeuxCases;
    // The course box starts checked and the resource box unchecked, so the window opens on the
    // courses.
    Cases[0] = true;
  } else if (!Cours && n == 2) {
    Sorte = TControles::DeuxCases;
    // Both resources start checked, which Affichage reads as their combination.
    Cases[0] = Cases[1] = true;
  } else {
    // Reached with a course and two or more resources, or with three or more resources alone. Item
    // 0 stays selected at first: the courses if there are any, else the combination.
    Sorte = TControles::Combo;
  }
}

void TSelectionneurIndisponibilites::CliquerCase(int i) {
  if (Sorte != TControles::DeuxCases || (i != 0 && i != 1)) return;
  // With a course, clicking the box already checked moves the check to the other one. With two
  // resources, from (on, on) a click on box 0 gives (off, on); a second click on box 1 would leave
  // none, so box 0 comes back on.
  Cases[i] = !Cases[i];
  if (Cours) Cases[1 - i] = !Cases[i];  // radio buttons: exactly one checked
  else if (!Cases[0] && !Cases[1]) Cases[1 - i] = true;
}

TAffichageIndispo TSelectionneurIndisponibilites::Affichage() const {
  switch (Sorte) {
    case TControles::Titre:
      return Cours ? TAffichageIndispo::Cours : ListePaires.empty() ? TAffichageIndispo::Rien : TAffichageIndispo::Ressource;
    case TControles::DeuxCases:
      if (Cours) return Cases[0] ? TAffichageIndispo::Cours : TAffichageIndispo::Ressource;
      // CliquerCase keeps at least one box checked, so when they are not both on exactly one
      // resource is chosen.
      return Cases[0] && Cases[1] ? TAffichageIndispo::Combinaison : TAffichageIndispo::Ressource;
    case TControles::Combo:
      if (ItemChoisi == 0) return Cours ? TAffichageIndispo::Cours : TAffichageIndispo::Combinaison;
      return TAffichageIndispo::Ressource;
  }
  return TAffichageIndispo::Rien;
}

// Meaningful only while Affichage answers Ressource. In the other states it may give the pair {0,
// 0} or simply the first pair, which says nothing of what is shown.
TPaireSelectionneur TSelectionneurIndisponibilites::Ressource() const {
  if (ListePaires.empty()) return {};
  switch (Sorte) {
    case TControles::Titre: return ListePaires[0];
    case TControles::DeuxCases: return Cours ? ListePaires[0] : ListePaires[Cases[0] ? 0 : 1];
    // Item 0 is not a pair, hence the shift by one: item 3 is ListePaires[2]. ChoisirItem refuses
    // an item above the number of pairs, which keeps the index in range.
    case TControles::Combo: return ItemChoisi == 0 ? TPaireSelectionneur{} : ListePaires[ItemChoisi - 1];
  }
  return {};
}

TPeintureDemiCellule PeintureDemiCellule(std::uint32_t d, bool modeCours, const TPaletteIndisponibilites& p) {
  const auto a = [d](int n) { return (d & BitIndispo(n)) != 0; };
  TPeintureDemiCellule r{p.Grille, {}};
  if (!modeCours) {
    // For a resource, bit 27 asks for a solid cell. The hard bit 30 then hides the optional bit
    // 29; without bit 27 both can show, as two hatchings over the grid colour.
    if (a(27)) {
      r.Fond = a(30) ? p.Rouge : a(29) ? p.Orange : p.Grille;
    } else {
      if (a(30)) r.Hachures.push_back(p.Rouge);
      if (a(29)) r.Hachures.push_back(p.Jaune);
    }
    return r;
  }
  if (a(26)) {
    // The order of these four tests is a priority, each one overwriting the colour before it: 24
    // wins over 29, then 25, then 30. A cell with bits 30 and 25 ends up orange, and brown if bit
    // 24 is set too.
    if (a(30)) r.Fond = p.Rouge;
    if (a(25)) r.Fond = p.Orange;
    if (a(29)) r.Fond = p.Vert;
    if (a(24)) r.Fond = p.Brun;
    if (a(27) || a(28)) r.Hachures.push_back(p.Blanc);
    return r;
  }
  // Without bit 26 the background stays the grid's. Bit 24 hides bit 30, while bit 25 adds its own
  // hatching, so there are two at most.
  if (a(24)) r.Hachures.push_back(p.Brun);
  else if (a(30)) r.Hachures.push_back(p.Rouge);
  if (a(25)) r.Hachures.push_back(p.Jaune);
  return r;
}

std::uint32_t BitPeint(bool modeCours, std::uint8_t type) {
  if (type == IndispoDure) return BitIndispo(30);
  // The optional kind has a different bit for courses because PeintureDemiCellule gives bit 29
  // another meaning there, the green background.
  return modeCours ? BitIndispo(25) : BitIndispo(29);
}

bool QuinzainesVisibles(const std::vector<bool>& q1, const std::vector<bool>& q2, const std::vector<bool>& h) {
  return q1 != h && q2 != h;
}

void TPeintureIndisponibilites::Appuyer(std::uint32_t jour, std::uint32_t pas, std::uint32_t bit,
                                        std::uint8_t quinzaine) {
  // A second press during a drag is ignored; it would otherwise replace the copies with arrays
  // already painted.
  if (Peint) return;
  Bit = bit;
  Quinzaine = quinzaine;
  JourDebut = JourDernier = jour;
  PasDebut = PasDernier = pas;
  Bouge = false;
  CopieQ1 = Q1;
  CopieQ2 = Q2;
  const std::uint32_t place = jour * PasParJour + pas;
  // When both fortnights are painted, the cell of the first one alone decides between setting and
  // clearing.
  const std::vector<std::uint32_t>& tableau = quinzaine == QuinzaineQ2 ? Q2 : Q1;
  // The start cell fixes the direction for the whole drag: if it already has the bit the rectangle
  // clears it, else it sets it. A place outside the array counts as not having it.
  Poser = !(place < tableau.size() && (tableau[place] & Bit) != 0);
  Peint = true;
  // Lets the call below paint the start cell, which Deplacer would otherwise skip because the
  // position has not changed.
  PremierMouvement = true;
  Deplacer(jour, pas);
}

void TPeintureIndisponibilites::Deplacer(std::uint32_t jour, std::uint32_t pas) {
  if (!Peint) return;
  // Stays true once the mouse has left the start cell, even if it comes back; Relacher needs this
  // to tell a plain click from a drag taken back.
  if (jour != JourDebut || pas != PasDebut) Bouge = true;
  if (jour == JourDernier && pas == PasDernier && !PremierMouvement) return;
  PremierMouvement = false;
  Appliquer(jour, pas);
  JourDernier = jour;
  PasDernier = pas;
}

void TPeintureIndisponibilites::Appliquer(std::uint32_t jour, std::uint32_t pas) {
  // Each move starts again from the arrays as they were at the press, so cells that leave a
  // shrinking rectangle get their former flags back.
  Q1 = CopieQ1;
  Q2 = CopieQ2;
  const auto [j1, j2] = std::minmax(JourDebut, jour);
  const auto [p1, p2] = std::minmax(PasDebut, pas);
  for (std::uint32_t j = j1; j <= j2; ++j)
    for (std::uint32_t s = p1; s <= p2; ++s) {
      // With 10 steps per day, day 2 and step 3 give place 23.
      const std::uint32_t place = j * PasParJour + s;
      // Painting every week touches both arrays; Q1 or Q2 alone leaves the other pointer null.
      // Only the painted bit changes, the cell's other flags are kept.
      for (auto* t : {Quinzaine != QuinzaineQ2 ? &Q1 : nullptr, Quinzaine != QuinzaineQ1 ? &Q2 : nullptr})
        if (t != nullptr && place < t->size()) (*t)[place] = Poser ? ((*t)[place] | Bit) : ((*t)[place] & ~Bit);
    }
}

std::optional<TRectanglePeint> TPeintureIndisponibilites::Relacher() {
  if (!Peint) return std::nullopt;
  Peint = false;
  // Coming back to the start cell cancels the drag and restores the arrays. A click that never
  // left the cell does not pass here and gives a rectangle of one cell.
  if (Bouge && JourDernier == JourDebut && PasDernier == PasDebut) {
    Q1 = CopieQ1;
    Q2 = CopieQ2;
    return std::nullopt;
  }
  // The drag may go up or to the left, so the corners are put in order; Ecrire relies on this when
  // it checks only the upper ends.
  const auto [j1, j2] = std::minmax(JourDebut, JourDernier);
  const auto [p1, p2] = std::minmax(PasDebut, PasDernier);
  return TRectanglePeint{j1, j2, p1, p2, Poser};
}

namespace {

constexpr std::uint8_t icGenres[3] = {2, 0, 4};  // the selector's order: classes, teachers, rooms

// The availability marks of a resource on the weeks, one array per fortnight.
TGrilleDisponibilites icGrilleRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                                        const TypeDomaineHebdomadaire& semaines, std::uint32_t places) {
  TGrilleDisponibilites grille(places);
  GrilleDisponibilitesRessource(base, genre, numero, semaines, grille);
  return grille;
}

bool icAvecIndisponibilite(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                           const TypeDomaineHebdomadaire& semaines) {
  const std::vector<TypeDomaineHebdomadaire> table = TableIndisponibilitesRessource(base, genre, numero, semaines);
  // One non-empty set of weeks in the table is enough to keep the resource.
  return std::any_of(table.begin(), table.end(), [](const TypeDomaineHebdomadaire& d) { return !d.EstVide(); });
}

}  // namespace

TDonneesIndisponibilites::TDonneesIndisponibilites(TContexteDialoguesCours& dialogues, IContexteIndisponibilites& contexte,
                                                   const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                                   std::uint32_t element, std::uint8_t genreListe,
                                                   const std::vector<std::uint32_t>& liste)
    : Dialogues(dialogues), Contexte(contexte), Semaines(semaines) {
  const std::uint8_t g = Contexte.GetGenreVariable();
  // A variable that concerns courses only leaves the sets empty, so the selector will offer no
  // resource.
  if (g == 2 || g == 3) {
    if (genre == 1) {
      // A course: its classes, teachers and rooms on the variable's weeks.
      for (const std::uint8_t r : icGenres) {
        std::vector<std::uint32_t> ressources;
        TRelationCoursRessource::AjouterRessourcesDuCoursDeGenreSurDomaine(Base(), element, r, Semaines, ressources);
        Ensembles[r].insert(ressources.begin(), ressources.end());
      }
    } else if (genre < Ensembles.size() && element != 0) {
      // The sets remove duplicates, so an element repeated in the list appears once. Number 0
      // stands for no resource, and the list is read only when the element itself is valid.
      Ensembles[genre].insert(element);
      if (genreListe < Ensembles.size())
        for (const std::uint32_t n : liste)
          if (n != 0) Ensembles[genreListe].insert(n);
    }
  }
  Preparer();
}

TDonneesIndisponibilites::TDonneesIndisponibilites(TContexteDialoguesCours& dialogues, IContexteIndisponibilites& contexte,
                                                   const TypeDomaineHebdomadaire& semaines, std::uint8_t genre1,
                                                   std::uint32_t ressource1, std::uint8_t genre2,
                                                   std::uint32_t ressource2, bool)
    : Dialogues(dialogues), Contexte(contexte), Semaines(semaines) {
  const std::uint8_t g = Contexte.GetGenreVariable();
  if (g == 2 || g == 3)
    for (const auto& [genre, n] : {std::pair{genre1, ressource1}, std::pair{genre2, ressource2}})
      if (genre < Ensembles.size() && genre != 1 && n != 0) Ensembles[genre].insert(n);
  Preparer();
}

TNetBase* TDonneesIndisponibilites::Base() const { return Dialogues.Base; }

// The order matters here: the grid's size, the first course and the filtered sets must be known
// before the selector is built, and the selector must exist before Actualiser asks it what to
// show.
void TDonneesIndisponibilites::Preparer() {
  const TGrilleSemaine grille = GrilleDeBase(Base());
  NombreJours = std::min(grille.NombreJours, NombreJoursOuvres(grille, 7));
  Pas = grille.PasParJour;
  const std::uint8_t g = Contexte.GetGenreVariable();
  if (g == 1 || g == 3) {
    std::int32_t position = -1;
    std::uint32_t cours = 0;
    // PremierCours stays 0 when the variable has no course, and that 0 is what tells the selector
    // to offer none.
    if (Contexte.CoursSuivant(position, cours)) PremierCours = cours;
  }
  // Slots 1 and 3 hold no resource.
  Ensembles[1].clear();
  Ensembles[3].clear();
  for (const std::uint8_t genre : icGenres)
    for (auto it = Ensembles[genre].begin(); it != Ensembles[genre].end();) {
      if (icAvecIndisponibilite(Base(), genre, *it, Semaines)) {
        ++it;
      } else {
        // Erasing gives the next iterator, so the loop advances only in the other branch. Noting
        // the removal makes the selector show its title even if a single choice is left.
        it = Ensembles[genre].erase(it);
        Retirees = true;
      }
    }
  std::vector<TPaireSelectionneur> paires;
  // Pairs follow the order classes, teachers, rooms, then rising numbers within a genre, as the
  // sets are sorted.
  for (const std::uint8_t genre : icGenres)
    for (const std::uint32_t n : Ensembles[genre]) paires.push_back({genre, n});
  Choix = std::make_unique<TSelectionneurIndisponibilites>(PremierCours != 0, std::move(paires), Retirees);
  Actualiser();
}

bool TDonneesIndisponibilites::AvecQuinzaines() const {
  const TGrilleSemaine g = GrilleDeBase(Base());
  const auto semaines = [&](std::uint32_t frequence) {
    // Only the variable's weeks count: if they all fall in the first fortnight, its weeks equal
    // those of H and the fortnight buttons are not offered.
    const TypeDomaineHebdomadaire d = DomaineFrequence(g, frequence) & Semaines;
    std::vector<bool> v(56);
    for (std::int32_t k = 0; k < 56; ++k) v[static_cast<std::size_t>(k)] = d.Contient(k);
    return v;
  };
  return QuinzainesVisibles(semaines(1), semaines(2), semaines(0));
}

TypeDomaineHebdomadaire TDonneesIndisponibilites::SemainesQuinzaine(std::uint8_t quinzaine) const {
  const TGrilleSemaine g = GrilleDeBase(Base());
  // The painted fortnights 0, 1 and 2 become the frequencies 1, 2 and 0.
  return DomaineFrequence(g, quinzaine == QuinzaineQ1 ? 1 : quinzaine == QuinzaineQ2 ? 2 : 0);
}

void TDonneesIndisponibilites::Actualiser() {
  const std::uint32_t places = NombreJours * Pas;
  // Starting from zeros gives an empty grid when there is nothing to show. The vectors are
  // refilled in place, so references to them held by the painting remain valid.
  Q1.assign(places, 0);
  Q2.assign(places, 0);
  Montre = Choix->Affichage();
  TNetBase* base = Base();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The marks of every resource combined into one simple week: the first replaces, the others
  // are merged.
  const auto combiner = [&](const TypeDomaineHebdomadaire& semaines) {
    // With no resource in the sets, the result is this week of zeros.
    TypeZOKRessource cible{std::vector<std::uint32_t>(places, 0), std::vector<std::uint32_t>(places, 0)};
    bool premiere = true;
    for (const std::uint8_t genre : icGenres)
      for (const std::uint32_t n : Ensembles[genre]) {
        const TypeZOKRessource semaine = icGrilleRessource(base, genre, n, semaines, places).Quinzaines;
        if (premiere) cible = semaine;
        else CombinerIndicateurs(semaine, cible, false, false);
        premiere = false;
      }
    return cible;
  };
  switch (Montre) {
    case TAffichageIndispo::Ressource: {
      const TPaireSelectionneur r = Choix->Ressource();
      const TGrilleDisponibilites g = icGrilleRessource(base, r.Genre, r.Ressource, Semaines, places);
      Q1 = g.Quinzaines[0];
      Q2 = g.Quinzaines[1];
      break;
    }
    case TAffichageIndispo::Cours: {
      TypeFicheCours fiche;
      InitialiserTypeFicheCours(Dialogues, fiche);
      std::int32_t position = -1;
      std::uint32_t cours = 0;
      while (Contexte.CoursSuivant(position, cours)) AjouterCoursFicheCours(Dialogues, cours, false, fiche, annee);
      ActualiserSyntheseFicheCours(Dialogues, fiche);
      const std::uint8_t g = Contexte.GetGenreVariable();
      // With several courses and a variable that also concerns resources, the resources' marks are
      // carried onto the course map, taken over the whole year like the courses.
      if (Contexte.NombreCours() > 1 && (g == 2 || g == 3)) ReporterMarquesFicheCours(combiner(annee), fiche.Places, true);
      Q1 = fiche.Places[0];
      Q2 = fiche.Places[1];
      break;
    }
    case TAffichageIndispo::Combinaison: {
      const TypeZOKRessource c = combiner(Semaines);
      Q1 = c[0];
      Q2 = c[1];
      break;
    }
    case TAffichageIndispo::Rien: break;
  }
  // Whatever length the sources returned, both arrays end with one cell per place of the grid.
  Q1.resize(places, 0);
  Q2.resize(places, 0);
}

bool TDonneesIndisponibilites::Ecrire(const TRectanglePeint& r) {
  // Refuses a read-only window, a combination or an empty display, and a rectangle that goes past
  // the last day or step.
  if (!Peinture() || r.Jour2 >= NombreJours || r.Pas2 >= Pas) return false;
  TNetBase* base = Base();
  const std::uint8_t type = Contexte.GetTypeIndisponibilite();
  bool fait = true;
  if (ModeCours()) {
    std::vector<std::uint32_t> cours;
    std::int32_t position = -1;
    std::uint32_t c = 0;
    while (Contexte.CoursSuivant(position, c)) cours.push_back(c);
    std::uint32_t faits = 0;
    // Courses are written on the variable's weeks; the fortnight chosen matters only in the
    // resource branch below.
    fait = r.Poser ? AjouterDisponibiliteCours(base, cours, type, Semaines, r.Jour1, r.Pas1, r.Jour2, r.Pas2, faits)
                   : RetirerDisponibiliteCours(base, cours, type, Semaines, r.Jour1, r.Pas1, r.Jour2, r.Pas2, faits);
  } else {
    const TPaireSelectionneur res = Choix->Ressource();
    const std::uint8_t genreArticle = GenreArticleDeGenre(res.Genre);
    // The availabilities are edited under the principal number found for the resource, whereas the
    // follow-up below uses the resource's own number.
    const std::uint32_t article = NumeroPrincipalDisponibilite(base, res.Genre, res.Ressource);
    const TypeDomaineHebdomadaire semaines = SemainesQuinzaine(Contexte.GetQuinzaine());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
    // Places run on from one day to the next, so a rectangle needs one range per day, both ends
    // included. With 10 steps per day, days 1 to 2 and steps 3 to 5 give 13 to 15 and 23 to 25.
    for (std::uint32_t j = r.Jour1; j <= r.Jour2; ++j) plages.emplace_back(j * Pas + r.Pas1, j * Pas + r.Pas2);
    if (r.Poser) {
      fait = AjouterDisponibilites(base, genreArticle, article, type, semaines, plages);
    } else {
      for (const auto& [debut, fin] : plages)
        fait = RetirerDisponibilite(base, genreArticle, article, type, semaines, debut, fin) && fait;
    }
    // The resource's follow-up: its figures are brought up to date.
    if (TRessourcesARafraichir* suivi = base->Contexte() != nullptr
                                            ? RessourcesAMettreAJour(*base->Contexte(), base->GetNumero())
                                            : nullptr) {
      suivi->AjouterRessource(res.Genre, res.Ressource);
      (void)suivi->MettreAJourRessource(res.Genre, res.Ressource);
    }
  }
  // A refusal is not reported here: the arrays read back show what was stored.
  Actualiser();
  return fait;
}

}  // namespace brevanor
