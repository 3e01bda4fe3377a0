// The meeting card's contents and what the card shows of them.
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/Contraintes.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/people/Salles.h"
#include "platform/Dates.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor {

// Every section restarts with one header entry, element 0. The counting and reading methods begin
// at index 1 and rely on that entry being there, which is why the constructor calls this too. A
// null base or a session that can't be read gives a session duration of 0.
void TContenuFicheRencontre::Reinitialiser(TNetBase* base, std::uint32_t session) {
  Selection.clear();
  Memoires.clear();
  DureeTotale = SecondTotal = 0;
  Session = session;
  TypeSessionRencontre s;
  DureeSession = base != nullptr && LireSessionRencontreBornee(base, session, s) ? s.Duree : 0;
  for (auto& section : Sections) section = {TElementFicheRencontre{0, 1}};
}

bool TContenuFicheRencontre::Contient(std::uint32_t rencontre) const {
  // The binary search needs Selection in increasing order, which Ajouter keeps by inserting at the
  // upper bound.
  return std::ranges::binary_search(Selection, rencontre);
}

// Adds delta to an element's count, creating the entry on its first positive count and erasing it
// when the count would reach zero. The section indexes the array directly, so it must be below
// NombreSectionsFicheRencontre.
void TContenuFicheRencontre::Compter(std::uint8_t section, std::uint32_t element, std::int32_t delta) {
  auto& s = Sections[section];
  // The search skips the header, so a count never changes or erases it.
  auto it = std::find_if(s.begin() + 1, s.end(), [element](const TElementFicheRencontre& e) { return e.Element == element; });
  if (it == s.end()) {
    if (delta > 0) s.push_back({element, static_cast<std::uint32_t>(delta)});
    return;
  }
  // The comparison comes before the subtraction because Nombre is unsigned. With a count of 2 and
  // a delta of -1 the entry drops to 1; the next -1 finds 1 <= 1 and erases it.
  if (delta < 0 && it->Nombre <= static_cast<std::uint32_t>(-delta))
    s.erase(it);
  else
    it->Nombre = static_cast<std::uint32_t>(static_cast<std::int32_t>(it->Nombre) + delta);
}

// Everything the meeting brings is first gathered in a TMemoire, then counted from it, so that
// Retirer can undo exactly the same amounts even if the base has changed since.
bool TContenuFicheRencontre::Ajouter(TNetBase* base, std::uint32_t rencontre) {
  TypeRencontre r;
  if (Contient(rencontre) || !TRencontre::LireArticle(base, rencontre, r)) return false;
  // The duration is capped at 999 here, and the capped value is the one remembered: a meeting of
  // 1200 minutes adds 999 and later takes 999 away.
  TMemoire m{rencontre, static_cast<std::int32_t>(std::min<std::uint32_t>(r.Duree, 999)), {}};
  // The totals are public fields, so the first meeting restarts them from zero whatever they held.
  if (Selection.empty()) DureeTotale = SecondTotal = 0;
  DureeTotale += m.Duree;
  SecondTotal += m.Duree;
  Selection.insert(std::ranges::upper_bound(Selection, rencontre), rencontre);
  // The empty subject of a meeting without one is no item.
  if (r.PointeurMatiere != 0 && !LibelleMatiereRencontre(base, r.PointeurMatiere).empty())
    m.Elements[SectionMatieresRencontre].push_back(r.PointeurMatiere);
  if (r.PointeurProfesseur != 0) m.Elements[SectionProfesseursRencontre].push_back(r.PointeurProfesseur);
  if (r.PointeurEleve != 0) m.Elements[SectionElevesRencontre].push_back(r.PointeurEleve);
  std::vector<std::uint32_t> responsables = ResponsablesDeRencontre(base, rencontre);
  // Sorting makes the order of the guardians a meeting brings depend on their numbers and not on
  // the order of the links.
  std::ranges::sort(responsables);
  for (const std::uint32_t g : responsables) m.Elements[SectionResponsablesRencontre].push_back(g);
  // The room is not read from the meeting itself: it is the one linked to its teacher for its
  // session. The base's empty room is left out like a missing one.
  const std::uint32_t salle =
      TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, r.PointeurProfesseur, r.PointeurSessionRencontre);
  if (salle != 0 && salle != TAccesSalles::NumeroVide(base)) m.Elements[SectionSallesRencontre].push_back(salle);
  for (std::uint8_t s = 0; s < NombreSectionsFicheRencontre; ++s)
    for (const std::uint32_t e : m.Elements[s]) Compter(s, e, 1);
  Memoires.push_back(std::move(m));
  return true;
}

// Works from the remembered contribution alone. Memoires is in order of adding and Selection in
// order of number, but both hold the same meetings, so one found in the first is sure to be in the
// second.
bool TContenuFicheRencontre::Retirer(std::uint32_t rencontre) {
  const auto m = std::ranges::find(Memoires, rencontre, &TMemoire::Rencontre);
  if (m == Memoires.end()) return false;
  for (std::uint8_t s = 0; s < NombreSectionsFicheRencontre; ++s)
    for (const std::uint32_t e : m->Elements[s]) Compter(s, e, -1);
  DureeTotale -= m->Duree;
  SecondTotal -= m->Duree;
  // The counts and totals must be taken back before this erase, since m points into Memoires.
  Memoires.erase(m);
  Selection.erase(std::ranges::lower_bound(Selection, rencontre));
  if (Selection.empty()) DureeTotale = 0;
  return true;
}

// A meeting that is not required leaves whatever the kind; kinds 2 and 3 add their own conditions.
// A meeting that can no longer be read from the base leaves as well.
void TContenuFicheRencontre::Restreindre(TNetBase* base, std::uint8_t genre,
                                         const std::vector<std::uint32_t>& professeurs,
                                         const std::vector<std::uint32_t>& responsables) {
  // The loop runs over a copy because Retirer erases from Selection.
  const std::vector<std::uint32_t> copie = Selection;
  // Decided once, before any removal. With two unplaced meetings selected for a grid both leave,
  // because the second is still judged as one of several; an unplaced meeting selected alone can
  // stay.
  const bool plusieurs = copie.size() > 1;
  for (const std::uint32_t n : copie) {
    TypeRencontre r;
    if (!TRencontre::LireArticle(base, n, r)) {
      Retirer(n);
      continue;
    }
    bool retirer = r.EstIndispensable == 0;
    if (genre == 2) retirer = retirer || r.Etat == EtatRencontreEchec || r.Etat == EtatRencontreNonPlacee;
    if (genre == 3) {
      // One shown resource is enough: the meeting's teacher among the teachers, or any of its
      // guardians among the guardians.
      bool concerne = std::ranges::find(professeurs, r.PointeurProfesseur) != professeurs.end();
      for (const std::uint32_t g : ResponsablesDeRencontre(base, n))
        concerne = concerne || std::ranges::find(responsables, g) != responsables.end();
      retirer = retirer || !concerne || (plusieurs && r.Place >= PlaceRencontreAucune);
    }
    if (retirer) Retirer(n);
  }
}

std::vector<std::uint32_t> TContenuFicheRencontre::Elements(std::uint8_t section) const {
  std::vector<std::uint32_t> s;
  for (std::size_t i = 1; i < Sections[section].size(); ++i) s.push_back(Sections[section][i].Element);
  return s;
}

// Returns 0 for an element the section doesn't hold; asking for element 0 also gives 0, as the
// header is skipped.
std::uint32_t TContenuFicheRencontre::Nombre(std::uint8_t section, std::uint32_t element) const {
  for (std::size_t i = 1; i < Sections[section].size(); ++i)
    if (Sections[section][i].Element == element) return Sections[section][i].Nombre;
  return 0;
}

const char* LibelleSectionFicheRencontre(std::uint8_t section, std::uint8_t genre) {
  switch (section) {
    case SectionMatieresRencontre: return "WinRbRctMatiere";
    case SectionProfesseursRencontre: return "WinRbRctProfesseur";
    case SectionElevesRencontre: return genre == 3 ? "WinRbRctEleveAsterix" : "WinRbRctEleve";
    case SectionResponsablesRencontre: return "WinRbRctResponsable";
    case SectionSallesRencontre: return "WinRbRctSalle";
    default: return "";
  }
}

const char* ImageEtatRencontre(std::uint8_t etat) {
  // The state's value is the index, so the pictures must stay in the order of the state constants.
  // A new state needs its picture here and the bound below moved.
  static const char* const images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
  return etat <= EtatRencontreNonPlacee ? images[etat] : nullptr;
}

std::string TexteDureeFicheRencontre(std::int32_t minutes) {
  return minutes < 60 ? std::to_string(minutes) + " mn" : TexteMinutes(minutes);
}

std::string TexteElementFicheRencontre(TNetBase* base, std::uint8_t section, std::uint32_t element) {
  switch (section) {
    case SectionMatieresRencontre: return LibelleMatiereRencontre(base, element);
    case SectionProfesseursRencontre:
      return TAccesProfesseurs::GetNom(base, element) + " " + TAccesProfesseurs::GetPrenom(base, element);
    case SectionElevesRencontre: return NomPrenomClasseEleve(base, element);
    case SectionResponsablesRencontre: return CiviliteNomResponsable(base, element);
    case SectionSallesRencontre: return TAccesSalles::GetNom(base, element);
    default: return {};
  }
}

std::string TexteFantomeFicheRencontre(TNetBase* base, std::uint8_t section, std::uint32_t element) {
  if (section == SectionProfesseursRencontre) {
    // An empty civility also drops its space, so the name never starts with a blank.
    const std::string civilite = TAccesProfesseurs::GetCivilite(base, element);
    return (civilite.empty() ? std::string() : civilite + " ") + TAccesProfesseurs::GetNom(base, element);
  }
  if (section == SectionElevesRencontre) return eleve::GetPremierPrenomNom(base, element);
  return TexteElementFicheRencontre(base, section, element);
}

// With several meetings only their number and cumulated duration are shown. The day, start and
// state picture need a single meeting, which is read again from the base; if that fails, the title
// and duration already set are returned.
TEnTeteFicheRencontre EnTeteFicheRencontre(TNetBase* base, const TContenuFicheRencontre& contenu) {
  TEnTeteFicheRencontre e;
  const std::size_t n = contenu.Rencontres().size();
  if (n == 0) return e;
  e.Titre = std::to_string(n) + " " +
            TraduireOuCle(n == 1 ? "FicRubriqueRencontreRencontre" : "FicRubriqueRencontreRencontres");
  e.DureeVisible = true;
  e.Duree = (n == 1 ? std::string() : TraduireOuCle("FicRubriDureeCumulee") + " : ") + TexteDureeFicheRencontre(contenu.DureeTotale);
  if (n != 1) return e;
  TypeRencontre lu;
  TypeSessionRencontre s;
  if (!TRencontre::LireArticle(base, contenu.Rencontres().front(), lu)) return e;
  const bool session = LireSessionRencontreBornee(base, lu.PointeurSessionRencontre, s);
  // The placement is tested on the bounded copy, not on the record as read. An unreadable session
  // bounds it with zeros and leaves out the day and start, but the state picture is still set.
  const TypeRencontre r = RencontreBornee(lu, session ? s.DebutSession : 0, session ? s.Duree : 0);
  if (session && TRencontre::EstPlacee(r))
    e.Duree += " - " + platform::FormaterDate("dddd dd mmmm", std::floor(s.Jour)) + " - " +
               TexteMinutes(static_cast<std::int32_t>(r.Place));
  e.Image = ImageEtatRencontre(r.Etat);
  return e;
}

void PropagerSelectionRencontres(const TContenuFicheRencontre& contenu, IServicesRencontres& services) {
  // An empty card leaves the other genres' selections alone. Once there is a meeting, a section
  // without elements does replace its genre's selection with an empty list.
  if (contenu.Rencontres().empty()) return;
  const std::uint8_t courant = services.GenreAffichageCourant();
  const std::pair<std::uint8_t, std::uint8_t> genres[] = {{GenreProfesseursRencontre, SectionProfesseursRencontre},
                                                          {GenreElevesRencontre, SectionElevesRencontre},
                                                          {GenreResponsablesRencontre, SectionResponsablesRencontre}};
  for (const auto& [genre, section] : genres)
    if (genre != courant) services.RemplacerSelectionGenre(genre, contenu.Elements(section));
}

void SelectionnerElementGrilleRencontre(TNetBase* base, std::uint8_t type, std::uint32_t element,
                                        IServicesRencontres& services, std::uint8_t genre) {
  // The kind is recorded first, so it becomes current even when the element is then refused as
  // invalid.
  ContexteRencontres(base).TypeGrilleRencontreCourant = type;
  constexpr std::uint8_t genres[] = {0, 10, GenreProfesseursRencontre, GenreResponsablesRencontre, GenreRencontres};
  // The kind indexes this table: 2 gives the teachers' genre, for example. Kind 0 or one past the
  // table gives genre 0, which selects nothing.
  if (genre == 0) genre = type < std::size(genres) ? genres[type] : 0;
  if (genre != 0 && services.ElementValideGenre(genre, element)) services.RemplacerSelectionGenre(genre, {element});
}

// The card's order decides, not the guardian's: with 7 then 4 on the card and a guardian of 4 and
// 7, the result is 7.
std::uint32_t EleveDuResponsable(const std::vector<std::uint32_t>& elevesFiche,
                                 const std::vector<std::uint32_t>& elevesDuResponsable) {
  for (const std::uint32_t e : elevesFiche)
    if (std::ranges::find(elevesDuResponsable, e) != elevesDuResponsable.end()) return e;
  return 0;
}

std::optional<TDepotFicheRencontre> DepotFicheRencontre(std::uint8_t section, std::uint32_t element,
                                                        bool gestionQuotidienne,
                                                        const std::vector<std::uint32_t>& elevesFiche,
                                                        const std::vector<std::uint32_t>& elevesDuResponsable) {
  if (element == 0) return std::nullopt;
  switch (section) {
    case SectionProfesseursRencontre: return TDepotFicheRencontre{section, 2, element};
    case SectionElevesRencontre: return TDepotFicheRencontre{section, 3, element};
    case SectionResponsablesRencontre:
      // A guardian with no student on the card still gives a drop, with element 0, and not an
      // empty result, so callers have to expect that value.
      return TDepotFicheRencontre{section, 3,
                                  gestionQuotidienne ? element : EleveDuResponsable(elevesFiche, elevesDuResponsable)};
    default: return std::nullopt;
  }
}

std::uint8_t GenreSelectionDepotFicheRencontre(const TDepotFicheRencontre& depot, bool gestionQuotidienne) {
  if (depot.Section == SectionProfesseursRencontre) return GenreProfesseursRencontre;
  if (depot.Section == SectionResponsablesRencontre && gestionQuotidienne) return GenreResponsablesRencontre;
  // A guardian without daily management ends here because DepotFicheRencontre has already replaced
  // the guardian's number by a student's.
  return GenreElevesRencontre;
}

std::string OngletDepotFicheRencontre(const TDepotFicheRencontre& depot, std::uint8_t typeAvant,
                                      std::uint8_t genreAffichage, bool gestionQuotidienne) {
  const bool personnes = genreAffichage == GenreProfesseursRencontre || genreAffichage == GenreElevesRencontre ||
                         genreAffichage == GenreResponsablesRencontre;
  const bool famille = depot.Section == SectionElevesRencontre || depot.Section == SectionResponsablesRencontre;
  // An unchanged kind normally keeps the display. Kind 3 serves both students and guardians, so
  // for these two the kind alone can't tell whether the right tab is open, and the tab is named
  // again.
  if (!personnes || (depot.TypeGrille == typeAvant && !(typeAvant == 3 && famille))) return {};
  if (!famille) return "PROF";
  if (!gestionQuotidienne) return "PARELE";
  return depot.Section == SectionElevesRencontre ? "ELEVE" : "RESP";
}

std::vector<TLigneFicheRencontre> LignesFicheRencontre(TNetBase* base, const TContenuFicheRencontre& contenu,
                                                       std::uint8_t section) {
  static const char* const titres[NombreSectionsFicheRencontre] = {
      "FicRubriqueRencontreMatieres", "FicRubriqueRencontreProfesseurs", "FicRubriqueRencontreEleves",
      "FicRubriqueRencontreResponsables", "FicRubriqueRencontreSalles"};
  std::vector<TLigneFicheRencontre> lignes;
  if (section >= NombreSectionsFicheRencontre) return lignes;
  const std::vector<std::uint32_t> elements = contenu.Elements(section);
  // The title counts distinct elements, not meetings: three meetings shared by two teachers show
  // 2.
  lignes.push_back({TraduireOuCle(titres[section]), std::to_string(elements.size()), true, 0});
  const bool plusieurs = contenu.Rencontres().size() > 1;
  for (const std::uint32_t e : elements) {
    const std::uint32_t nombre = contenu.Nombre(section, e);
    // With a single meeting a count of 1 tells nothing, so its text stays empty.
    lignes.push_back({TexteElementFicheRencontre(base, section, e),
                      plusieurs || nombre > 1 ? std::to_string(nombre) : std::string(), false, e});
  }
  return lignes;
}

// The count in the rebuilt contents is the test of survival. Any other choice comes back as the
// default, whose element 0 means none.
TElementChoisiFicheRencontre ElementChoisiGarde(const TContenuFicheRencontre& contenu, TElementChoisiFicheRencontre choix) {
  const bool personne = choix.Section == SectionProfesseursRencontre || choix.Section == SectionResponsablesRencontre;
  if (choix.Element != 0 && personne && contenu.Nombre(choix.Section, choix.Element) > 0) return choix;
  return {};
}

TDimensionsFicheRencontre DimensionsFicheRencontre(int margeCote, int largeurDuree, int plusLargeTexte,
                                                   int largeurRemplissage, int epaisseurLigne,
                                                   const std::vector<int>& hauteursListes, int hauteurEnTete,
                                                   int hauteurPoignee) {
  TDimensionsFicheRencontre d;
  d.LargeurTexte = std::max(plusLargeTexte, LargeurTexteMinimumFicheRencontre);
  // For example, a measured text of 80 is raised to 106; with a fill of 4 and lines of 1 the
  // columns take 62 + 106 + 4 + 2 + 2 = 176. With margins of 5 and a duration label of 150, the
  // client width is 10 + 176 + 10 = 196.
  const int colonnes = LargeurNombreFicheRencontre + d.LargeurTexte + largeurRemplissage + 2 * epaisseurLigne + 2;
  d.LargeurClient = 2 * margeCote + std::max(largeurDuree, colonnes) + 10;
  int listes = 0;
  // Each list after the first shares one pixel with the list above, so three lists of 40 take 40 +
  // 39 + 39 = 118.
  for (std::size_t i = 0; i < hauteursListes.size(); ++i) listes += hauteursListes[i] - (i > 0 ? 1 : 0);
  d.HauteurMinimale = listes + 1 + hauteurEnTete + hauteurPoignee + 4;
  return d;
}

int GaucheFicheRencontreHorsGrille(int gauche, int haut, int droite, int bas, int gaucheRencontre, int hautRencontre,
                                   int droiteRencontre, int basRencontre, int gaucheBureau) {
  // The comparisons are strict, so a card that only touches the meeting's rectangle doesn't cover
  // it.
  const bool recouvre = gauche < droiteRencontre && gaucheRencontre < droite && haut < basRencontre && hautRencontre < bas;
  if (gauche > gaucheBureau + 10 && !recouvre) return gauche;
  // The card goes flush against the meeting's left side, keeping its width. With the desktop at 0,
  // a card 300 wide and a meeting at 400 give 100; a meeting at 305 would give 5, under 10, so the
  // card goes to 15 and may then cover the meeting.
  const int place = gaucheRencontre - (droite - gauche);
  return place < gaucheBureau + 10 ? gaucheBureau + 15 : place;
}

TMarqueDiagnosticFicheRencontre MarqueDiagnosticFicheRencontre(std::uint8_t section,
                                                               const std::vector<std::uint32_t>& causes) {
  const auto a = [&causes](std::uint32_t c) { return std::ranges::find(causes, c) != causes.end(); };
  TMarqueDiagnosticFicheRencontre m;
  // Subjects answer to their own cause only and return before the resource causes are looked at.
  // Students and rooms are never marked.
  if (section == SectionMatieresRencontre) {
    if (a(DiagIndisponibiliteCours)) m = {.TexteRouge = true, .FondNombre = true, .CouleurFondNombre = 0xCC6600};
    return m;
  }
  if (section != SectionProfesseursRencontre && section != SectionResponsablesRencontre) return m;
  // Any of the three busy causes turns the text red, but only the hard-locked one adds the lock.
  // The marks are independent, so a resource can be both busy and unavailable.
  m.TexteRouge = a(DiagOccupe) || a(DiagOccupeVerrouilleSouple) || a(DiagOccupeVerrouilleDure);
  m.Verrou = a(DiagOccupeVerrouilleDure);
  if (a(DiagIndisponibiliteDureRessource)) {
    m.FondNombre = true;
    m.CouleurFondNombre = 0x0000FF;
  }
  m.Interrencontre = a(DiagIndisponibiliteSoupleCours);
  return m;
}

}  // namespace brevanor
