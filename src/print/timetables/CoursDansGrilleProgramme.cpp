/*
 * Turns the current course block of a printed grid into what the drawing needs: its colours, its
 * ordered text entries and its corner labels. The colours, texts and labels concern the course
 * that CoursCourant designates, and an empty set gives defaults or nothing. Contenu gathers the
 * courses of the block, filters the resources of each by the kind of grid, then follows the user's
 * content order to feed TEntreesBloc, which decides the line breaks. The grid's resource, its
 * resource table and its weeks come through virtual getters, so a subclass steers the filtering
 * without changing this code. The labels also depend on Convertisseur and on the corner widths
 * already taken.
 */
#include "print/timetables/CoursDansGrilleProgramme.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/establishment/LibellesCours.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Conversion.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCoursDansGrilleZOK, TCoursDansGrille)

namespace {

// White doubles as the answer for a subject or site that has no colour to give, which is why
// Couleurs tests for it at the end.
constexpr TColor blancImp = 0xFFFFFF, noirImp = 0;
// The line flags of a block's texts: a new line the fitter may join to the previous one, or
// the continuation of the current line.
constexpr std::uint8_t nouvelleLigne = 2, memeLigne = SeparateurMemeLigne;
// The subject, weighting, alternation and label share one kind for the line breaks.
constexpr std::uint8_t genreLigneMatiere = 6;

// Relies on the numeric order of the content elements: whatever is numbered from
// ContenuPonderation upward joins the subject's kind and so starts a new line each time.
std::uint8_t genreLigne(std::uint8_t element) {
  return element == ContenuMatiere || element >= ContenuPonderation ? genreLigneMatiere : element;
}

// Trims blanks and line ends at both ends and keeps the inner ones: " 6 A\n" gives "6 A". A text
// of blanks comes back empty, and the callers use that as their test for nothing to show.
std::string coursTexteNet(std::string t) {
  const auto blanc = [](unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
  while (!t.empty() && blanc(static_cast<unsigned char>(t.back()))) t.pop_back();
  std::size_t d = 0;
  while (d < t.size() && blanc(static_cast<unsigned char>(t[d]))) ++d;
  return t.substr(d);
}

// True when a has no week outside b, so an empty a is included in whatever b holds. The order of
// the arguments matters: (annee, domaine) asks whether the domain covers the whole year.
bool semainesIncluses(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return (a - b).EstVide(); }

// The entries of a block, with what the line flags look back at.
struct TEntreesBloc {
  // The caller's own list: entries land in it directly, so it must outlive this object.
  TypeInfosCours& Contenu;
  bool Premier = true;
  std::int32_t IndexPrecedent = 0;
  std::uint8_t GenrePrecedent = 0;

  // A blank text returns before the state changes, so an element without text has no influence on
  // the line break of the next one.
  void Ajouter(std::string texte, std::uint8_t style, std::uint8_t element, std::int32_t index) {
    texte = coursTexteNet(std::move(texte));
    if (texte.empty()) return;
    const std::uint8_t genre = genreLigne(element);
    // A break comes with the first entry, a new course, a new kind, and each entry of the
    // subject's kind. Teachers A and B then room S of one course give A on a new line, B on the
    // same line, S on a new line. Index 0 forces no break by itself: Contenu passes indexes that
    // never decrease, so course 0 has no earlier course to part from.
    const bool nouvelle = Premier || (index != 0 && index != IndexPrecedent) || genre == genreLigneMatiere ||
                          genre != GenrePrecedent;
    Contenu.push_back({std::move(texte), style, nouvelle ? nouvelleLigne : memeLigne});
    Premier = false, IndexPrecedent = index, GenrePrecedent = genre;
  }
};

// The resources of one course of a block, by data genre, in the order of each genre's names.
using TRessourcesParGenre = std::array<std::vector<std::uint32_t>, NombreGenresRessources>;

}  // namespace

TCoursDansGrilleZOK::TCoursDansGrilleZOK(TNetBase* base, const TypeDomaineHebdomadaire& semaines)
    : base_(base), semaines_(semaines) {}

// A null RenduCours fails the cast just as another class does, so both raise the exception. The
// reference returned points to the object that options holds.
const TRenduCoursZOK& TCoursDansGrilleZOK::GetRenduCours(const TOptionsImprimableGrille& options) {
  const auto* r = dynamic_cast<const TRenduCoursZOK*>(options.RenduCours.get());
  if (r == nullptr) throw platform::EConversionInvalide();
  return *r;
}

std::uint32_t TCoursDansGrilleZOK::MatiereAffichee(std::uint32_t cours) {
  const std::uint32_t matiere = TCours::GetMatiere(base_, cours);
  std::uint32_t numero = 0;
  std::uint8_t genre = 0;
  GetRessource(numero, genre);
  if (genre != ProfesseurImp) return matiere;
  std::uint32_t relation = 0;
  // The search fills relation, and the second test may read it only after the search has
  // succeeded; hence the order of the two conditions.
  if (TRelationCoursRessource::ChercherRelation(base_, GenreProfesseur, numero, cours, GetSemaines(), true, {},
                                                relation) &&
      TRelationCoursRessource::AMatierePropre(base_, relation))
    return TRelationCoursRessource::GetNumeroMatiere(base_, relation);
  return matiere;
}

// Black on white is set first, so options of another class, an empty set or an unlisted
// CouleurCours still leave a readable block. The background modes derive the text colour from the
// background, so fond must be assigned before texte there; the text modes keep the white
// background.
void TCoursDansGrilleZOK::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) {
  fond = blancImp, texte = noirImp;
  const auto* o = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (o == nullptr || EstVide()) return;
  const std::uint32_t cours = CoursCourant();
  // A missing subject (or none) counts as white.
  const auto couleurMatiere = [&]() -> TColor {
    const std::uint32_t m = MatiereAffichee(cours);
    if (m == 0 || m == TMatiere::NumeroVide(base_) || !TMatiere::Existe(base_, m)) return blancImp;
    return CouleurDessineeImp(TMatiere::GetCouleur(base_, m));
  };
  // The course's own site wins; failing that, the first of its rooms with an existing site
  // decides. A course without a site, held in room 1 (no site) and room 2 (site 5), takes the
  // colour of site 5.
  const auto couleurSite = [&]() -> TColor {
    std::uint32_t site = 0;
    TypeCours c;
    if (TCours::Lire(base_, cours, c) && c.Site != 0 && TSite::Existe(base_, c.Site)) site = c.Site;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base_, cours, GenreSalle)) {
      // Also covers a site found on the course itself: the loop then ends before it looks at a
      // room.
      if (site != 0) break;
      const std::uint32_t salle = TRelationCoursRessource::GetNumeroRessource(base_, r);
      if (!TAccesSalles::Existe(base_, salle)) continue;
      if (const std::uint32_t s = TAccesSalles::GetSite(base_, salle); s != 0 && TSite::Existe(base_, s)) site = s;
    }
    return site == 0 ? blancImp : CouleurDessineeImp(TSite::CouleurSite(base_, site));
  };
  switch (o->CouleurCours) {
    case impCouleurFondMatiere: fond = couleurMatiere(), texte = CouleurTexteContrastee(fond); break;
    case impCouleurTexteMatiere: texte = couleurMatiere(); break;
    case impCouleurFondUni:
      fond = CouleurDessineeImp(options.RenduGrille->CouleurCoursUni), texte = CouleurTexteContrastee(fond);
      break;
    case impCouleurFondSite: fond = couleurSite(), texte = CouleurTexteContrastee(fond); break;
    case impCouleurTexteSite: texte = couleurSite(); break;
    default: break;
  }
  // A text colour on the white background never is white.
  if (fond == blancImp && texte == blancImp) texte = noirImp;
}

// The list is emptied first, so an empty block leaves no texts of a previous one. For each course
// the resource lists must be complete before the content order is walked, since that order can
// name the elements in whatever sequence the user chose.
void TCoursDansGrilleZOK::Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) {
  contenu.clear();
  if (EstVide()) return;
  const TRenduCoursZOK& rendu = RenduDuBloc(options);
  std::uint32_t grille = 0;
  std::uint8_t genreGrille = 0;
  GetRessource(grille, genreGrille);
  const TTableRessourcesImp& ressources = GetRessourcesImp();
  const TypeDomaineHebdomadaire semaines = GetSemaines();
  const std::uint32_t principal = CoursCourant();

  // 1. The block's courses: a father's children that involve a resource of the grid in its
  // weeks; any other course itself.
  std::vector<std::uint32_t> cours;
  // Stays true only while each child kept has the father's subject; a single different one makes
  // every course print its own.
  bool memeMatiere = false;
  if (TCours::GetParente(base_, principal) == PC_CoursPere) {
    const std::uint32_t matierePere = TCours::GetMatiere(base_, principal);
    memeMatiere = true;
    for (std::uint32_t fils : TCours::GetCoursFils(base_, principal)) {
      // One match in the grid's resource table is enough. The inner loop stops there, and a child
      // that involves several of the grid's resources is still added once.
      bool concerne = false;
      for (std::int32_t i = 0; i < ressources.Nombre() && !concerne; ++i)
        concerne = !TRelationCoursRessource::RelationsDuCoursPourRessource(
                        base_, fils, TConvertisseurGenre::GenreDeGenreImp(ressources.GetGenre(i)),
                        ressources.GetNumero(i), &semaines)
                        .empty();
      if (!concerne) continue;
      cours.push_back(fils);
      memeMatiere = memeMatiere && TCours::GetMatiere(base_, fils) == matierePere;
    }
  }
  // A father without a matching child is shown as itself. Both assignments hang on the condition:
  // with no children listed there is no common subject to print once.
  if (cours.empty()) cours.push_back(principal), memeMatiere = false;

  // One object serves the whole block, because its memory of the last entry must run across the
  // courses for the line breaks to come out right.
  TEntreesBloc entrees{contenu};
  // The label stands in when the code is not asked for or is blank. Code "MA" and label "Maths"
  // give "MA Maths" with both options on and "MA" with the code alone; a blank code gives "Maths"
  // even if only the code was asked for.
  const auto texteMatiere = [&](std::uint32_t c) {
    const std::uint32_t m = MatiereAffichee(c);
    if (m == 0 || !TMatiere::Existe(base_, m)) return std::string();
    const std::string code = (rendu.RenduMatiere & BitImp(impAffCode)) != 0 ? TMatiere::GetCode(base_, m) : "";
    const std::string libelle =
        (rendu.RenduMatiere & BitImp(impAffLibelle)) != 0 || coursTexteNet(code).empty() ? TMatiere::LibelleDe(base_, m)
                                                                                         : "";
    if (coursTexteNet(code).empty()) return libelle;
    return coursTexteNet(libelle).empty() ? code : code + " " + libelle;
  };
  // 2. The subject once for the children of one subject: before them unless the order ends
  // with the subject.
  const bool matiereUnique = rendu.Matiere.Actif && memeMatiere;
  const int nombreOrdre = rendu.OrdreContenu.Nombre();
  // The count is tested first, so an empty order never asks for the entry at -1.
  const bool matiereALaFin = nombreOrdre > 0 && rendu.OrdreContenu.GetOrdre(nombreOrdre - 1) == ContenuMatiere;
  // Index 0 is that of the first course, whose texts follow; the change of kind, not of index,
  // then starts their line.
  if (matiereUnique && !matiereALaFin) entrees.Ajouter(texteMatiere(principal), rendu.Matiere.Style, ContenuMatiere, 0);

  // At most one of these is true. For a kind not listed here, such as EleveImp, all are false and
  // the filters tied to them are skipped.
  const bool grilleProfesseur = genreGrille == ProfesseurImp, grilleGroupe = genreGrille == GroupeImp,
             grilleClasse = genreGrille == ClasseImp, grillePartie = genreGrille == PartieImp,
             grilleSalle = genreGrille == SalleImp;
  const bool avecNomComplet = (rendu.RenduClasseGroupePartie & BitImp(impAffNomCompletPartie)) != 0;
  const bool conventionParties = TGlobalesAffichage::FormatPartie(base_) != 0;

  for (std::size_t index = 0; index < cours.size(); ++index) {
    const std::uint32_t c = cours[index];
    const auto i = static_cast<std::int32_t>(index);
    TypeCours article;
    // An unreadable course is skipped but uses up its index, which does no harm: the line breaks
    // look at whether the index changes, not at its value.
    if (!TCours::Lire(base_, c, article)) continue;
    // The weeks the course shares with the grid. The resource lookup below is given these, not all
    // the weeks of the course.
    const TypeDomaineHebdomadaire w = article.DomaineCours & semaines;
    const std::uint8_t typeSeances = TCours::GetTypeImpressionSeancesDe(base_, article);
    const std::uint8_t monoBloc = TCours::GetImpressionMonoBlocDe(base_, article);

    // 3. The kinds shown on this grid.
    bool avecGroupes = true, avecClasses = true, avecParties = true;
    const bool autres = rendu.AutresClassesGroupes.Actif;
    // Session types 1 and 2 drop the groups on a teacher grid; type 1 also reduces the parts to
    // one per class further down.
    if (grilleProfesseur) {
      avecGroupes = typeSeances != 1 && typeSeances != 2;
    } else if (grilleGroupe) {
      // Groups survive here only for ContenuAutresClassesGroupes, since
      // ContenuClassesGroupesParties leaves them out on a group grid.
      avecClasses = avecParties = false;
      avecGroupes = autres;
    } else if (grilleClasse || grillePartie || genreGrille == EleveImp) {
      avecClasses = autres;
      // Bit value 1 switches this choice on, then 4 is tested before 2. So 7 keeps the parts and
      // drops the groups, 3 keeps the groups and drops the parts, and 1 drops both. A value
      // without bit 1, such as 6, falls through to the rendering option below.
      if (grilleClasse && (monoBloc & 1) != 0) {
        if ((monoBloc & 4) != 0) avecGroupes = false;
        else if ((monoBloc & 2) != 0) avecParties = false;
        else avecParties = avecGroupes = false;
      } else if ((rendu.RenduClasseGroupePartie & BitImp(impAffUniquementNomPartie)) != 0) {
        avecGroupes = false;
      }
    }
    // Read by data genre, so the values must stay in the order of the genre numbers: teachers,
    // groups, classes, parts, rooms.
    const std::array<bool, NombreGenresRessources> permis{rendu.Professeur.Actif, avecGroupes, avecClasses,
                                                          avecParties, rendu.Salle.Actif};
    std::vector<std::uint32_t> parGenre[NombreGenresRessources];
    TRelationCoursRessource::RessourcesParGenre(base_, c, false, false, w, parGenre, false);
    TRessourcesParGenre r;
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
      r[g] = parGenre[g];
      // The sort is stable: resources of equal rank keep the order in which the lookup gave them.
      std::ranges::stable_sort(r[g], {}, [&](std::uint32_t n) { return RangRessource(base_, g, n); });
    }
    // Copied before the hidden kinds are cleared, because the sites are derived from the rooms
    // even when the room names are not shown.
    const std::vector<std::uint32_t> salles = r[GenreSalle];
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
      if (!permis[g]) r[g].clear();
    // A reference, not a copy: the list filtered through it is the one that the content loop
    // prints.
    auto& parties = r[GenrePartieDeClasse];
    if (grilleClasse)
      std::erase_if(parties, [&](std::uint32_t p) { return TAccesPartiesDeClasse::GetClasse(base_, p) != grille; });
    // Keeps the parts that PartiesLiees returns for the grid's part; the grid's part itself stays
    // only if that list holds it.
    if (grillePartie) {
      const std::vector<std::uint32_t> liees = TAccesPartiesDeClasse::PartiesLiees(base_, grille);
      std::erase_if(parties, [&](std::uint32_t p) { return std::ranges::find(liees, p) == liees.end(); });
    }
    // Classes and parts that make up a group shown are not repeated.
    for (std::uint32_t groupe : r[GenreGroupe])
      (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base_, groupe, [&](std::uint8_t g, std::uint32_t n) {
        // Hidden groups were cleared earlier, so they remove nothing and their classes and parts
        // stay listed. Restricting the erasure to these two kinds also leaves the group list
        // untouched while it is being iterated.
        if (g == GenreClasse || g == GenrePartieDeClasse) std::erase(r[g], n);
        return 0u;
      });
    // For this session type a part is printed under its class name, so one part per class is
    // enough. Parts 1 and 2 of class 6A and part 1 of 6B leave two entries, "6A" and "6B", instead
    // of "6A" twice.
    if (grilleProfesseur && typeSeances == 1) {
      std::vector<std::uint32_t> classesVues;
      std::erase_if(parties, [&](std::uint32_t p) {
        const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base_, p);
        if (std::ranges::find(classesVues, classe) != classesVues.end()) return true;
        classesVues.push_back(classe);
        return false;
      });
    }
    // The course's site comes first, then those of its rooms in sorted order, without repeats:
    // course site 5 with room sites 3, 5 and 3 gives 5, 3.
    std::vector<std::uint32_t> sites;
    if (rendu.Site.Actif) {
      const auto ajouterSite = [&](std::uint32_t s) {
        if (s != 0 && TSite::Existe(base_, s) && std::ranges::find(sites, s) == sites.end()) sites.push_back(s);
      };
      ajouterSite(article.Site);
      for (std::uint32_t salle : salles) ajouterSite(TAccesSalles::GetSite(base_, salle));
    }

    const auto ajouterGroupes = [&](std::uint8_t style, std::uint8_t element) {
      for (std::uint32_t g : r[GenreGroupe]) entrees.Ajouter("[" + TAccesGroupes::GetNom(base_, g) + "]", style, element, i);
    };
    // sansGrille leaves out the class the grid is about. The grilleClasse test is needed because
    // grille is a class number only on a class grid; elsewhere an equal number would belong to
    // another kind of resource.
    const auto ajouterClasses = [&](std::uint8_t style, std::uint8_t element, bool sansGrille) {
      for (std::uint32_t n : r[GenreClasse])
        if (!(sansGrille && grilleClasse && n == grille)) entrees.Ajouter(TAccesClasses::GetNom(base_, n), style, element, i);
    };
    // An element that the order does not list is not printed by this loop, even if its option is
    // on.
    for (int k = 0; k < nombreOrdre; ++k) {
      const auto element = static_cast<std::uint8_t>(rendu.OrdreContenu.GetOrdre(k));
      switch (element) {
        case ContenuMatiere:
          if (rendu.Matiere.Actif && !matiereUnique) entrees.Ajouter(texteMatiere(c), rendu.Matiere.Style, element, i);
          break;
        case ContenuProfesseurs: {
          const std::uint8_t rp = rendu.RenduProf;
          const auto a = [&](TypeEltRenduProf e) { return (rp & BitImp(e)) != 0; };
          // Title, first name and initial-only flags select the name format. With the title: 7
          // alone, 5 with the first name, 6 with its initial; without it: 0, 2 and 3. The initial
          // flag has no effect unless the first name is on.
          const std::int32_t format = a(impAffProfCivilite)
                                          ? (a(impAffProfPrenom) ? (a(impAffProfQueInitiale) ? 6 : 5) : 7)
                                          : (a(impAffProfPrenom) ? (a(impAffProfQueInitiale) ? 3 : 2) : 0);
          // Needs no Actif test: permis has already emptied the list if teachers are not shown.
          // The same holds for the rooms.
          for (std::uint32_t p : r[GenreProfesseur]) {
            if (grilleProfesseur && p == grille) continue;
            std::string nom;
            // The abbreviation is only a preference; a blank one is replaced by the formatted
            // name.
            if (a(impAffProfAbrev)) nom = coursTexteNet(TAccesProfesseurs::Texte(base_, p, TexteProfesseur::AbreviationNom));
            if (nom.empty()) nom = TAccesProfesseurs::GetNomFormate(base_, p, format);
            entrees.Ajouter(nom, rendu.Professeur.Style, element, i);
          }
          break;
        }
        case ContenuClassesGroupesParties: {
          if (!rendu.ClasseGroupePartie.Actif) break;
          // Adds italics to the user's style on room grids, in a local value, so the options stay
          // as they are.
          const std::uint8_t style =
              grilleSalle ? static_cast<std::uint8_t>(rendu.ClasseGroupePartie.Style | StyleItalique)
                          : rendu.ClasseGroupePartie.Style;
          // Groups on a group grid, and classes on a class or part grid, are left to
          // ContenuAutresClassesGroupes, so that they do not appear under both elements.
          if (!grilleGroupe) ajouterGroupes(style, element);
          if (!grilleClasse && !grillePartie) ajouterClasses(style, element, false);
          // The class name comes first in priority, for teacher grids of session type 1. The full
          // part name then needs both the option and a non-zero FormatPartie; failing either, the
          // name goes in angle brackets, while groups have square ones.
          for (std::uint32_t p : parties) {
            std::string nom;
            if (grilleProfesseur && typeSeances == 1)
              nom = TAccesClasses::GetNom(base_, TAccesPartiesDeClasse::GetClasse(base_, p));
            else if (avecNomComplet && conventionParties)
              nom = TGlobalesAffichage::NomPartie(base_, p);
            else
              nom = "<" + TAccesPartiesDeClasse::GetNomFormate(base_, p, 0) + ">";
            entrees.Ajouter(nom, style, element, i);
          }
          break;
        }
        case ContenuAutresClassesGroupes:
          if (!rendu.AutresClassesGroupes.Actif) break;
          if (grilleGroupe) ajouterGroupes(rendu.AutresClassesGroupes.Style, element);
          else if (grilleClasse || grillePartie) ajouterClasses(rendu.AutresClassesGroupes.Style, element, true);
          break;
        case ContenuSalles:
          for (std::uint32_t s : r[GenreSalle])
            if (!(grilleSalle && s == grille)) entrees.Ajouter(TAccesSalles::GetNom(base_, s), rendu.Salle.Style, element, i);
          break;
        case ContenuSites:
          for (std::uint32_t s : sites) entrees.Ajouter(TSite::NomSite(base_, s), rendu.Site.Style, element, i);
          break;
        case ContenuPonderation:
          // The tests run from cheap to dependent: number 0 means no weighting, and the value is
          // read only for an existing record. A value of exactly 1.0 prints nothing.
          if (rendu.Ponderation.Actif && article.Ponderation != 0 && TPonderation::Existe(base_, article.Ponderation) &&
              TPonderation::GetValeur(base_, article.Ponderation) != 1.0)
            entrees.Ajouter(TPonderation::GetNom(base_, article.Ponderation), rendu.Ponderation.Style, element, i);
          break;
        case ContenuAlternance: {
          if (!rendu.Alternance.Actif || article.Parente == PC_CoursPere || article.Alternance == 0 ||
              article.Alternance == TAlternance::NumeroVide(base_) || !TAlternance::Existe(base_, article.Alternance))
            break;
          const std::string nom = coursTexteNet(TAlternance::Code(base_, article.Alternance));
          if (nom.empty() || nom == coursTexteNet(TraduireOuCle("WinAlternanceH"))) break;
          // With code "Q1", a numerator of 18 and 36 weeks in the year, the entry reads "Q1
          // (18/36)".
          entrees.Ajouter(nom + " (" + std::to_string(TAlternance::Numerateur(base_, article.Alternance)) + "/" +
                              std::to_string(TAlternance::NombreSemainesAnnee(base_)) + ")",
                          rendu.Alternance.Style, element, i);
          break;
        }
        case ContenuLibelleCours:
          if (rendu.LibelleCours.Actif && article.LibelleCours != 0)
            entrees.Ajouter(LibelleDeLibelleCours(base_, article.LibelleCours), rendu.LibelleCours.Style, element, i);
          break;
        default: break;
      }
    }
  }
  // The list holds at least one child whenever matiereUnique is true, so the index cannot be
  // negative; it attaches the subject to the last course.
  if (matiereUnique && matiereALaFin)
    entrees.Ajouter(texteMatiere(principal), rendu.Matiere.Style, ContenuMatiere,
                    static_cast<std::int32_t>(cours.size()) - 1);
}

// Tries the grid's resources in turn and returns the first label that is not empty. A grid of part
// of the year, or a base without calendars, gets none.
std::string TCoursDansGrilleZOK::LibellePeriodes(TCanevasImp& c, const TOptionsImprimableGrille& options,
                                                 std::int32_t largeur) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire semaines = GetSemaines();
  if (EstVide() || TCalendrier::Nombre(base_) == 0 || !(semaines == annee)) return {};
  TypeCours article;
  const std::uint32_t cours = CoursCourant();
  if (!TCours::Lire(base_, cours, article)) return {};
  const TypeDomaineHebdomadaire domaine = article.DomaineCours;
  // When the course runs all year, a label can still come from a resource that takes part in it
  // for some weeks only.
  const bool coursEntier = semainesIncluses(annee, domaine) || domaine == semaines;
  const TTableRessourcesImp& ressources = GetRessourcesImp();
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i) {
    const std::uint8_t genre = TConvertisseurGenre::GenreDeGenreImp(ressources.GetGenre(i));
    const std::uint32_t relation =
        TRelationCoursRessource::NumeroRelation(base_, cours, genre, ressources.GetNumero(i));
    // Resources without a relation to the course are passed over, except the last, which is then
    // treated as present all year. A course linked to none of them can thus still be labelled from
    // its own weeks.
    if (relation == 0 && i + 1 < ressources.Nombre()) continue;
    const TypeDomaineHebdomadaire semainesRelation =
        relation != 0 ? TRelationCoursRessource::GetDomaine(base_, relation) : annee;
    if (coursEntier && (semainesIncluses(annee, semainesRelation) || semainesIncluses(semaines, semainesRelation)))
      continue;
    std::vector<std::uint32_t> periodes;
    for (const auto& [p, enregistrement] : TPeriode::Periodes(base_, 3)) {
      const TypeDomaineHebdomadaire w = enregistrement.DomainePeriode;
      if (w.EstVide() || TPeriode::EstAnneeComplete(enregistrement)) continue;
      // A course with a calendar accepts only the periods related to it; calendar 0 sets no such
      // limit.
      if (article.Calendrier != 0 && !TPeriode::ExisteRelation(base_, p, article.Calendrier)) continue;
      // A period is named only if the course and the relation cover all of it. For a course in
      // weeks 1 to 20 and a relation of the whole year, a period of weeks 1 to 12 is named and one
      // of weeks 13 to 30 is not.
      if (semainesIncluses(w, domaine) && !(w & semaines).EstVide() && semainesIncluses(w, semainesRelation))
        periodes.push_back(p);
    }
    if (periodes.empty()) continue;
    const auto joindre = [&](bool longs) {
      std::string t;
      for (std::uint32_t p : periodes) {
        const std::string nom = coursTexteNet(longs ? TPeriode::GetNom(base_, p) : TPeriode::Abreviation(base_, p));
        if (nom.empty()) continue;
        t += (t.empty() ? "" : " ") + nom;
      }
      return t;
    };
    std::string texte = joindre(true);
    const std::int32_t m = Convertisseur != nullptr ? options.RenduGrille->GetMargeEtiquettes(*Convertisseur) : 0;
    // The canvas font is borrowed for the measurement and put back afterwards, so the caller's
    // font is unchanged. Without a converter the text is measured in the current font and without
    // margins.
    const TPoliceImp police = c.Police;
    if (Convertisseur != nullptr) c.Police.Hauteur = -options.PoliceHoraires.GetTaillePixels(*Convertisseur);
    // The margin counts on both sides: with m = 3 and a limit of 100, long names up to 94 wide are
    // kept. The short names are not measured again.
    if (c.LargeurTexte(texte) + 2 * m > largeur) texte = joindre(false);
    c.Police = police;
    // If the names chosen are all blank, the search goes on with the next resource.
    if (!texte.empty()) return texte;
  }
  return {};
}

// The fortnight names belong to the base's entry in the application context; without that entry
// there is no label rather than an error.
std::string TCoursDansGrilleZOK::LibelleQuinzaine() {
  if (EstVide() || GetSemaines().Compter() <= 1) return {};
  const std::uint8_t periode = TCours::GetPeriode(base_, CoursCourant());
  if (periode != PS_SemaineA && periode != PS_SemaineB) return {};
  if (base_ == nullptr || base_->Contexte() == nullptr) return {};
  const TypeInfosBase* infos = InfosBases(*base_->Contexte(), base_->GetNumero());
  if (infos == nullptr) return {};
  return coursTexteNet(periode == PS_SemaineA ? infos->NomSemaineQ1() : infos->NomSemaineQ2());
}

void TCoursDansGrilleZOK::DessinerEtiquettes(TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins,
                                             const TOptionsImprimableGrille& options) {
  if (EstVide() || Convertisseur == nullptr) return;
  const std::uint32_t pas = DureeCourante();
  // The width the labels of the period label's row leave (corner 1 is top right with hours
  // down the rows, bottom left across).
  const bool enLignes = options.RenduGrille->HorairesEnLignes;
  const std::int32_t prise = enLignes ? coins[0].Largeur + coins[1].Largeur : coins[2].Largeur + coins[3].Largeur;
  // A block 200 wide whose two corners hold 30 and 50 leaves 120. Full corners can make this zero
  // or negative, which simply selects the short names.
  const std::int32_t largeur = r.Largeur() - prise;
  const std::string periodes = LibellePeriodes(c, options, largeur);
  if (!periodes.empty())
    DessinerEtiquette(c, r, coins, options, *Convertisseur, pas, 0, noirImp, blancImp, TFormeEtiquette::Rectangle, 1,
                      periodes);
  const std::string quinzaine = LibelleQuinzaine();
  if (!quinzaine.empty())
    DessinerEtiquette(c, r, coins, options, *Convertisseur, pas, 0, noirImp, blancImp, TFormeEtiquette::Rectangle, 3,
                      quinzaine);
}

}  // namespace brevanor
