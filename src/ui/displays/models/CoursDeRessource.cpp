/*
 * Builds the rows of a course list grouped by resource, then answers questions about them.
 * CollecterRessourcesSelection expands the selection to the resources to read, and Remplir turns
 * their course relations into rows kept sorted by one key, adds the summed headings and indexes
 * the visible rows. Opening, closing and changing level only alter the Visible flags and rebuild
 * that index, so positions given out earlier no longer hold. The text methods turn a row back into
 * cell texts by reading the base again, and the last function chooses the wording of the weighting
 * confirmation from a plain state, without the base.
 */
#include "ui/displays/models/CoursDeRessource.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/Modalites.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The position of the record in the third index of its table (the order it is listed in); 0
// when it is missing.
std::uint32_t cdrRang(TNetGenre* table, std::uint32_t numero) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return 0;
  // Rows keep this rank rather than the record number, so that comparing two rows follows the
  // listing order. cdrALaPosition makes the way back and must use the same index, 3.
  return TypeQo::PositionDeArticle(table->Curseur(), numero, 3);
}

// The record at that position of the third index; 0 when none.
std::uint32_t cdrALaPosition(TNetGenre* table, std::uint32_t rang) {
  if (table == nullptr || table->Curseur() == nullptr || rang == 0) return 0;
  return TypeQo::ArticleALaPosition(table->Curseur(), rang, 3);
}

auto cdrCle(const TLigneCoursDeRessource& l) {
  // The tie holds references into the row, so it must be compared at once and not kept. Fields
  // cleared to zero or empty sort first, which places a service heading (Cours 0) just before its
  // courses.
  return std::tie(l.GenrePrincipal, l.RangPrincipal, l.GenreSecondaire, l.RangSecondaire, l.RangMatiere,
                  l.RangModalite, l.Ressources, l.Cours);
}

// The same service: main and secondary resource, subject, modality and other resources.
bool cdrMemeService(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b) {
  // Cours is left out on purpose: a service heading and its course rows count as the same service,
  // which lets OuvrirFermer walk from one to the others.
  return a.GenrePrincipal == b.GenrePrincipal && a.RessourcePrincipale == b.RessourcePrincipale &&
         a.GenreSecondaire == b.GenreSecondaire && a.RessourceSecondaire == b.RessourceSecondaire &&
         a.RangMatiere == b.RangMatiere && a.RangModalite == b.RangModalite && a.Ressources == b.Ressources;
}

bool cdrMemeRessource(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b) {
  return a.GenrePrincipal == b.GenrePrincipal && a.RessourcePrincipale == b.RessourcePrincipale &&
         a.GenreSecondaire == b.GenreSecondaire && a.RessourceSecondaire == b.RessourceSecondaire;
}

bool cdrMemeClasse(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b) {
  return a.GenrePrincipal == GenreClasse && b.GenrePrincipal == GenreClasse &&
         a.RessourcePrincipale == b.RessourcePrincipale;
}

// The level is kept per tab. A tab without one of its own gets 0, so its services and courses
// start hidden.
std::uint8_t cdrNiveau(const TParametresCoursDeRessource& p) {
  switch (p.Onglet) {
    case TOngletCoursDeRessource::Professeurs: return p.Niveaux.Professeurs;
    case TOngletCoursDeRessource::Groupes: return p.Niveaux.Groupes;
    case TOngletCoursDeRessource::Classes: return p.Niveaux.Classes;
    default: return 0;
  }
}

double cdrCoefficient(TNetBase* base, std::uint32_t ponderation) {
  TypePonderation article;
  // Without a weighting, or with one that cannot be read, the factor is neutral: the weighted
  // duration equals the plain one.
  if (ponderation == 0 || !TPonderation::LireArticle(base, ponderation, article)) return 1.0;
  return TPonderation::Quotient(article.Numerateur, article.Denominateur);
}

}  // namespace

bool AvantCoursDeRessource(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b) {
  return cdrCle(a) < cdrCle(b);
}

bool MemeCleCoursDeRessource(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b) {
  return cdrCle(a) == cdrCle(b);
}

// Expansion goes one step only. With avecParties, a selected class 5 with parts 51 and 52 gives
// 51, 52, then 5. With avecClasses, a selected part 51 gives 51, then 5, but the class reached
// that way does not bring in part 52.
std::vector<TRessourceCoursDeRessource> CollecterRessourcesSelection(
    const std::vector<TRessourceCoursDeRessource>& selection, bool classesDeployees, bool avecParties,
    bool avecClasses, const TCollecteCoursDeRessource& lecture) {
  // Classes that are not deployed stand for themselves and their parts together, so the caller's
  // two flags are overridden here.
  if (!classesDeployees) avecParties = avecClasses = true;
  std::vector<TRessourceCoursDeRessource> parties, autres;
  const auto ajouter = [](std::vector<TRessourceCoursDeRessource>& v, TRessourceCoursDeRessource r) {
    // Number 0 means no resource and is dropped. The search also drops repeats, for instance a
    // part that is selected and also reached through its class; the first place found is kept.
    if (r.Numero != 0 && std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
  };
  for (const TRessourceCoursDeRessource& r : selection) {
    if (r.Genre == GenrePartieDeClasse) {
      ajouter(parties, r);
      if (avecClasses && lecture.ClasseDePartie) ajouter(autres, {GenreClasse, lecture.ClasseDePartie(r.Numero)});
      continue;
    }
    ajouter(autres, r);
    if (r.Genre == GenreClasse && avecParties && lecture.PartiesDeClasse)
      for (const std::uint32_t p : lecture.PartiesDeClasse(r.Numero)) ajouter(parties, {GenrePartieDeClasse, p});
  }
  // Parts go ahead of the other resources whatever their place in the selection; within each group
  // the order of discovery stays.
  parties.insert(parties.end(), autres.begin(), autres.end());
  return parties;
}

std::vector<TRessourceCoursDeRessource> CollecterRessourcesSelection(
    TNetBase* base, const std::vector<TRessourceCoursDeRessource>& selection, bool classesDeployees, bool avecParties,
    bool avecClasses) {
  TCollecteCoursDeRessource lecture;
  lecture.ClasseDePartie = [base](std::uint32_t partie) { return TAccesPartiesDeClasse::GetClasse(base, partie); };
  lecture.PartiesDeClasse = [base](std::uint32_t classe) {
    std::vector<std::uint32_t> parties;
    // Empty parts are left out only when they are reached through their class; a part that was
    // itself selected is kept without this test.
    for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(base, classe))
      if (!TAccesPartiesDeClasse::EstVide(base, p)) parties.push_back(p);
    return parties;
  };
  return CollecterRessourcesSelection(selection, classesDeployees, avecParties, avecClasses, lecture);
}

// Levels add up: 0 shows class headings, 1 adds resource headings, 2 service headings, 3 the
// courses. The tests run from the outermost heading inwards.
bool LigneVisibleAuNiveau(const TLigneCoursDeRessource& l, std::uint8_t niveau) {
  if (l.EstEnTeteClasse()) return true;
  if (l.EstEnTeteRessource()) return niveau >= 1;
  if (l.EstEnTeteService()) return niveau >= 2;
  return niveau >= 3;
}

// ---- The contents

void TContenuCoursDeRessource::Vider() {
  Toutes.clear();
  // Affichees holds indexes into Toutes, so the two are emptied together; a leftover index would
  // point past the end.
  Affichees.clear();
}

std::vector<TLigneCoursDeRessource>::iterator TContenuCoursDeRessource::Chercher(const TLigneCoursDeRessource& cle) {
  // The binary search needs Toutes sorted by AvantCoursDeRessource at all times. When the key is
  // absent, the result is the place where inserting keeps that order.
  return std::lower_bound(Toutes.begin(), Toutes.end(), cle, AvantCoursDeRessource);
}

void TContenuCoursDeRessource::AjouterLigne(TLigneCoursDeRessource ligne) {
  const auto it = Chercher(ligne);
  // The keys are unique: the first row of a key stays.
  if (it != Toutes.end() && MemeCleCoursDeRessource(*it, ligne)) return;
  Toutes.insert(it, std::move(ligne));
}

// The order of steps matters: the period and weeks are set before the courses are read, since
// AjouterCoursDeRessource filters by them; headings sum finished course rows; the index comes last
// because insertions shift rows. A null base leaves the contents empty.
void TContenuCoursDeRessource::Remplir(TNetBase* base, const std::vector<TRessourceCoursDeRessource>& ressources,
                                       const TParametresCoursDeRessource& parametres) {
  Vider();
  if (base == nullptr) return;
  AuMoinsDeuxPeriodes = TPeriode::Nombre(base) >= 2;
  SemainesAffichees = TypeDomaineHebdomadaire::AnneeEntiere();
  PeriodeAffichee = TPeriode::NumeroAnneeComplete(base);
  // No active period, or one that no longer exists, falls back to the whole year set just above.
  if (parametres.PeriodeActive != 0 && TPeriode::Existe(base, parametres.PeriodeActive)) {
    PeriodeAffichee = parametres.PeriodeActive;
    SemainesAffichees = TPeriode::GetDomaine(base, parametres.PeriodeActive);
  }
  // These objects are named so that they live until the method returns; as unnamed temporaries
  // they would be destroyed before the first course is read.
  const TPositionGardee cours(TCours::Table(base)), relations(TRelationCoursRessource::Table(base)),
      alternances(TAlternance::Table(base)), ponderations(TPonderation::Table(base)),
      modalites(TModalite::Table(base));
  for (const TRessourceCoursDeRessource& r : ressources) AjouterCoursDeRessource(base, r.Genre, r.Numero, parametres);
  ConstruireEnTetes(parametres);
  Indexer();
}

void TContenuCoursDeRessource::AjouterCoursDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                       const TParametresCoursDeRessource& parametres) {
  TNetGenre* table = TableRessources(base, genre);
  if (table == nullptr || ressource == 0) return;
  const TPositionGardee position(table);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire w = SemainesAffichees;
  // Holiday weeks are taken out of the displayed weeks, and this count turns a weekly duration
  // into a yearly one. With 36 displayed weeks of which 2 are holidays, 2 h a week gives 2 x 34 =
  // 68 h. With an active period the yearly columns therefore cover that period only.
  const std::int32_t semainesOuvrees = TMethodesDomaine::NombreSemaines(w - SemainesFeriees(base));
  const std::uint8_t niveau = cdrNiveau(parametres);
  TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      base, genre, ressource, SC_EnseignementNormal, w, 0, [&](const TVisiteCours& v) {
        TypeCours c;
        // A parent course gets no row of its own. Its child courses do, and they point back to it
        // through CoursReference.
        if (!TCours::Lire(base, v.Cours, c) || c.Parente == PC_CoursPere) return false;
        if (!TPeriode::ExisteRelation(base, PeriodeAffichee, c.Calendrier)) return false;
        TypeRelationCoursRessource relation;
        if (!TRelationCoursRessource::Lire(base, v.Relation, relation)) return false;
        TLigneCoursDeRessource l;
        // A part is filed under its class as main resource and under itself as secondary one, so
        // the class heading can gather the class and its parts. For other kinds both are the
        // resource itself.
        if (genre == GenrePartieDeClasse) {
          l.GenrePrincipal = GenreClasse;
          l.RessourcePrincipale = TAccesPartiesDeClasse::GetClasse(base, ressource);
          l.RangPrincipal = cdrRang(TableRessources(base, GenreClasse), l.RessourcePrincipale);
        } else {
          l.GenrePrincipal = genre;
          l.RessourcePrincipale = ressource;
          l.RangPrincipal = cdrRang(table, ressource);
        }
        l.GenreSecondaire = genre;
        l.RessourceSecondaire = ressource;
        l.RangSecondaire = cdrRang(table, ressource);
        l.Semaines = w & relation.DomaineRelation;
        l.DureeCours = TCours::GetDureeStockee(base, v.Cours);
        l.DureeHebdo = TDuree(DureeHebdomadaireRelation(base, v.Relation, genre, l.DureeCours.Valeur(), w, annee));
        // The teacher's own weighting, subject and alternation in the course, else the course's.
        const bool professeur = genre == GenreProfesseur;
        l.Ponderation = professeur && TRelationCoursRessource::APonderationPropre(base, v.Relation)
                            ? TRelationCoursRessource::PonderationDeRelation(base, v.Relation)
                            : c.Ponderation;
        l.DureePondereeHebdo = l.DureeHebdo * cdrCoefficient(base, l.Ponderation);
        l.DureeAnnuelle = l.DureeHebdo * semainesOuvrees;
        l.DureePondereeAnnuelle = l.DureePondereeHebdo * semainesOuvrees;
        const std::uint32_t matiere = professeur && TRelationCoursRessource::AMatierePropre(base, v.Relation)
                                          ? TRelationCoursRessource::MatiereDeRelation(base, v.Relation)
                                          : c.Matiere;
        // Only the rank of the subject is kept, 0 when it is missing. It is the subject actually
        // taught by this teacher, so one course may fall under different services for two
        // teachers.
        l.RangMatiere = cdrRang(TMatiere::Table(base), matiere);
        for (std::uint8_t g = GenreProfesseur; g <= GenreSalle; ++g) {
          std::vector<std::uint32_t>& autres = l.Ressources[g];
          // The other resources are looked up only on the weeks when this resource attends within
          // the displayed ones, so those present at other times do not appear.
          autres = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, v.Cours, g, l.Semaines);
          if (g == genre) std::erase(autres, ressource);
          // The lists are part of the sort key and of the service comparison, so they need one
          // fixed form: 7, 3, 7 becomes 3, 7. Otherwise courses with the same resources would be
          // split between services.
          std::sort(autres.begin(), autres.end());
          autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
        }
        l.Visible = niveau == 3 ? 1 : 0;
        l.Cours = v.Cours;
        l.EstFils = c.Parente == PC_CoursFils ? 1 : 0;
        // A child course refers to its parent and another course to itself, which lets
        // PositionsDuCours find sibling rows with one number.
        l.CoursReference = l.EstFils != 0 ? c.CoursPere : v.Cours;
        std::uint32_t alternance = c.Alternance;
        // The teacher's alternation replaces the course's only if it is set, is not the empty one
        // and still exists.
        if (professeur && relation.Alternance != 0 && relation.Alternance != TAlternance::NumeroVide(base) &&
            TAlternance::Existe(base, relation.Alternance))
          alternance = relation.Alternance;
        // For a class or a part, the alternation is worked out for that resource over the whole
        // year, not over the displayed weeks.
        if (genre == GenreClasse || genre == GenrePartieDeClasse)
          alternance = PositionnerAlternanceDeRessource(base, v.Cours, genre, ressource, annee);
        l.Alternance = alternance;
        l.RangModalite = cdrRang(TModalite::Table(base), c.Modalite);
        AjouterLigne(std::move(l));
        return false;
      });
}

void TContenuCoursDeRessource::ConstruireEnTetes(const TParametresCoursDeRessource& parametres) {
  const std::uint8_t niveau = cdrNiveau(parametres);
  // With two periods or more and the whole year shown, headings carry no total of course
  // durations: it stays at 0, which TexteDureeCoursLigne shows as blank.
  const bool sansDureeCours = AuMoinsDeuxPeriodes && AnneeEntiere();
  std::vector<TLigneCoursDeRessource> cours;
  for (const TLigneCoursDeRessource& l : Toutes)
    if (l.EstLigneCours()) cours.push_back(l);
  // The loop runs over a copy of the course rows because headings are inserted into Toutes
  // meanwhile, which would invalidate a walk over it.
  for (const TLigneCoursDeRessource& c : cours) {
    TLigneCoursDeRessource cle = c;
    cle.Cours = cle.CoursReference = 0;
    cle.EstFils = 0;
    cle.Alternance = cle.Ponderation = 0;
    // One key is widened in three steps: service, then resource, then class. Each step builds on
    // what the previous one cleared, so their order cannot change.
    for (int etape = 0; etape < 3; ++etape) {
      if (etape == 1) {
        cle.RangMatiere = cle.RangModalite = 0;
        for (auto& autres : cle.Ressources) autres.clear();
      } else if (etape == 2) {
        // Only classes and their parts have a third heading; for a teacher or a room the work ends
        // with the resource heading.
        if (cle.GenrePrincipal != GenreClasse) break;
        cle.GenreSecondaire = GenreClasse;
        // Rank 0 keeps the class heading distinct from the resource heading of the class itself,
        // which has the same kinds but its own rank.
        cle.RessourceSecondaire = cle.RangSecondaire = 0;
      }
      const auto it = Chercher(cle);
      if (it != Toutes.end() && MemeCleCoursDeRessource(*it, cle)) {
        // The first course creates the heading with its own durations and later ones are added
        // here. Courses of 1 h and 2 h in one service give a heading that starts at 1 h and ends
        // at 3 h.
        it->DureeHebdo = it->DureeHebdo + c.DureeHebdo;
        it->DureePondereeHebdo = it->DureePondereeHebdo + c.DureePondereeHebdo;
        it->DureeAnnuelle = it->DureeAnnuelle + c.DureeAnnuelle;
        it->DureePondereeAnnuelle = it->DureePondereeAnnuelle + c.DureePondereeAnnuelle;
        it->DureeCours = sansDureeCours ? TDuree(0) : it->DureeCours + c.DureeCours;
        it->Semaines = it->Semaines | c.Semaines;
        continue;
      }
      TLigneCoursDeRessource entete = cle;
      if (sansDureeCours) entete.DureeCours = TDuree(0);
      // Initial visibility follows the level, except that outside the classes tab resource
      // headings are shown even at level 0, as they are the outermost rows there.
      if (etape == 0)
        entete.Visible = niveau >= 2 ? 1 : 0;
      else if (etape == 1)
        entete.Visible = parametres.Onglet != TOngletCoursDeRessource::Classes || niveau != 0 ? 1 : 0;
      else
        entete.Visible = 1;
      // The place found by Chercher keeps the rows sorted. The iterator is invalid afterwards,
      // hence a new search at each step.
      Toutes.insert(it, std::move(entete));
    }
  }
}

// Must run after a change to Toutes or to a Visible flag, since positions on screen are read
// through this list.
void TContenuCoursDeRessource::Indexer() {
  Affichees.clear();
  for (std::uint32_t i = 0; i < Toutes.size(); ++i)
    if (Toutes[i].Visible != 0) Affichees.push_back(i);
}

const TLigneCoursDeRessource* TContenuCoursDeRessource::LigneAffichee(std::uint32_t position) const {
  // The pointer leads into Toutes and holds only until the contents are next emptied or filled.
  return position < Affichees.size() ? &Toutes[Affichees[position]] : nullptr;
}

std::int32_t TContenuCoursDeRessource::PositionAffichee(const TLigneCoursDeRessource& ligne) const {
  // Rows are matched by address, not by key, so the argument must be a row of these contents, such
  // as one from LigneAffichee; a copy gives -1.
  for (std::uint32_t p = 0; p < Affichees.size(); ++p)
    if (&Toutes[Affichees[p]] == &ligne) return static_cast<std::int32_t>(p);
  return -1;
}

// One course can stand under several resources, and children answer to their parent's number: if
// 40 has children 41 and 42, asking for 40 gives the visible rows of both, while asking for 41
// gives none.
std::vector<std::uint32_t> TContenuCoursDeRessource::PositionsDuCours(std::uint32_t coursReference) const {
  std::vector<std::uint32_t> positions;
  for (std::uint32_t p = 0; p < Affichees.size(); ++p) {
    const TLigneCoursDeRessource& l = Toutes[Affichees[p]];
    if (l.EstLigneCours() && l.CoursReference == coursReference) positions.push_back(p);
  }
  return positions;
}

void TContenuCoursDeRessource::ChangerNiveau(std::uint8_t niveau) {
  // The flags are set afresh for the whole table, so headings opened or closed one by one lose
  // that state.
  for (TLigneCoursDeRessource& l : Toutes) l.Visible = LigneVisibleAuNiveau(l, niveau) ? 1 : 0;
  Indexer();
}

void TContenuCoursDeRessource::OuvrirFermer(std::uint32_t position) {
  if (position >= Affichees.size()) return;
  // The position on screen becomes an index into Toutes, where the rows under a heading follow it
  // directly, hidden ones included.
  const std::size_t i = Affichees[position];
  const TLigneCoursDeRessource entete = Toutes[i];
  if (entete.EstLigneCours()) return;
  if (entete.EstEnTeteService()) {
    // The course rows of a service are shown and hidden together, so flipping each flag opens or
    // closes them as a block.
    for (std::size_t j = i + 1; j < Toutes.size() && cdrMemeService(Toutes[j], entete); ++j)
      if (Toutes[j].EstLigneCours()) Toutes[j].Visible ^= 1;
  } else if (entete.EstEnTeteRessource()) {
    std::size_t j = i + 1;
    while (j < Toutes.size() && cdrMemeRessource(Toutes[j], entete) && !Toutes[j].EstEnTeteService()) ++j;
    if (j < Toutes.size() && cdrMemeRessource(Toutes[j], entete)) {
      // The first service heading tells whether the resource is open. Opening shows the service
      // headings alone; closing also hides their courses, so they are still folded at the next
      // opening.
      const bool ouvert = Toutes[j].Visible != 0;
      for (; j < Toutes.size() && cdrMemeRessource(Toutes[j], entete); ++j) {
        if (Toutes[j].EstEnTeteService())
          Toutes[j].Visible = ouvert ? 0 : 1;
        else if (ouvert)
          Toutes[j].Visible = 0;
      }
    }
  } else {
    // A class is open when the next displayed row belongs to it; on the last row there is no next
    // one and it counts as closed. Opening shows only the resource headings, closing hides
    // everything beneath.
    const TLigneCoursDeRessource* suivante = LigneAffichee(position + 1);
    const bool ouverte = suivante != nullptr && cdrMemeClasse(*suivante, entete);
    for (std::size_t j = i + 1; j < Toutes.size() && cdrMemeClasse(Toutes[j], entete); ++j)
      Toutes[j].Visible = !ouverte && Toutes[j].EstEnTeteRessource() ? 1 : 0;
  }
  Indexer();
}

// ---- Texts

TTextesCoursDeRessource::TTextesCoursDeRessource(TNetBase* base, const TContenuCoursDeRessource& contenu,
                                                 TTraductionCoursDeRessource traduction)
    : Base(base), Contenu(contenu), Traduction(std::move(traduction)) {}

std::string TTextesCoursDeRessource::Traduire(std::string_view cle) const {
  // A translation function given by the caller takes precedence; without one the general
  // translation is used.
  return Traduction ? Traduction(cle) : TraduireOuCle(cle);
}

std::string TTextesCoursDeRessource::Duree(TDuree d) const {
  std::string texte;
  if (Base != nullptr && Base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*Base->Contexte(), d, texte);
  return texte;
}

std::string TTextesCoursDeRessource::TexteClasseLigne(const TLigneCoursDeRessource& l, const TSelectionClasse& s) const {
  const std::string classe = TAccesClasses::GetNom(Base, l.RessourcePrincipale);
  const std::string partie = s.Partie != 0 ? TAccesPartiesDeClasse::GetNomFormate(Base, s.Partie, 0) : std::string();
  // With exactly one part selected the part is named, alone when classes are deployed and not
  // shown. With several, only their number follows the class name. With none, the wording says
  // whether the class comes with its parts.
  if (s.NombreParties == 1) {
    if (!s.ClassesDeployees || s.AfficherClasses)
      return Formater(Traduire("WinAffCoursDeRessourceFormatClasseEtUnePartie"), {classe, partie});
    return Formater(Traduire("WinAffCoursDeRessourceFormatPartieSansSaClasse"), {partie});
  }
  if (s.NombreParties > 1)
    return Formater(Traduire("WinAffCoursDeRessourceFormatClasseEtNParties"),
                    {classe, static_cast<std::int64_t>(s.NombreParties)});
  if (!s.ClassesDeployees || s.AfficherParties)
    return Formater(Traduire("WinAffCoursDeRessourceFormatClasseEtSesParties"), {classe});
  return Formater(Traduire("WinAffCoursDeRessourceFormatClasseSansSesParties"), {classe});
}

std::string TTextesCoursDeRessource::TexteRessourcePrincipaleLigne(const TLigneCoursDeRessource& l,
                                                                   const TSelectionClasse& s) const {
  if (l.EstEnTeteClasse()) return TexteClasseLigne(l, s);
  // Two spaces indent a part beneath its class.
  std::string texte = l.GenreSecondaire == GenrePartieDeClasse ? "  " : "";
  return texte + TLibellesRessources(Base).LibelleRessource(l.GenreSecondaire, l.RessourceSecondaire, 3, 0);
}

std::string TTextesCoursDeRessource::TexteMatiereLigne(const TLigneCoursDeRessource& l) const {
  // The rank dates from the last Remplir, so the contents must be refilled once the order of the
  // subjects changes. Rank 0, as on resource and class headings, gives an empty text.
  const std::uint32_t matiere = cdrALaPosition(TMatiere::Table(Base), l.RangMatiere);
  return matiere != 0 ? TMatiere::LibelleDe(Base, matiere) : std::string();
}

std::string TTextesCoursDeRessource::TexteRessourcesLigne(const TLigneCoursDeRessource& l) const {
  TLibellesRessources libelles(Base);
  const std::int32_t formatPartie =
      Base != nullptr && Base->Contexte() != nullptr ? EtatLibelles(*Base->Contexte(), Base->GetNumero()).FormatPartie : 2;
  std::string texte;
  // The kinds are walked in the same order as when the row was filled, and the names are joined by
  // commas across kinds.
  for (std::uint8_t g = GenreProfesseur; g <= GenreSalle; ++g)
    for (const std::uint32_t r : l.Ressources[g]) {
      if (!texte.empty()) texte += ", ";
      texte += libelles.LibelleRessource(g, r, 3, formatPartie);
    }
  return texte;
}

std::string TTextesCoursDeRessource::TexteDureeCoursLigne(const TLigneCoursDeRessource& l) const {
  return l.DureeCours == 0.0 ? std::string() : Duree(l.DureeCours);
}
std::string TTextesCoursDeRessource::TexteDureeHebdoLigne(const TLigneCoursDeRessource& l) const {
  // A zero goes through the formatter here, unlike in the course duration column, where it stays
  // blank.
  return Duree(l.DureeHebdo);
}
std::string TTextesCoursDeRessource::TexteDureePondereeHebdoLigne(const TLigneCoursDeRessource& l) const {
  return Duree(l.DureePondereeHebdo);
}
std::string TTextesCoursDeRessource::TexteDureeAnnuelleLigne(const TLigneCoursDeRessource& l) const {
  return Duree(l.DureeAnnuelle);
}
std::string TTextesCoursDeRessource::TexteDureePondereeAnnuelleLigne(const TLigneCoursDeRessource& l) const {
  return Duree(l.DureePondereeAnnuelle);
}

std::string TTextesCoursDeRessource::TexteModaliteLigne(const TLigneCoursDeRessource& l) const {
  const std::uint32_t modalite = cdrALaPosition(TModalite::Table(Base), l.RangModalite);
  return modalite != 0 ? TModalite::GetCode(Base, modalite) : std::string();
}

std::string TTextesCoursDeRessource::TexteAlternanceLigne(const TLigneCoursDeRessource& l) const {
  if (!l.EstLigneCours()) return {};
  // A named alternation shows its code. Otherwise the cell shows how many displayed weeks the
  // resource attends: 18 weeks of relation with 10 inside the active period give 10.
  if (AlternanceNommee(l)) return TAlternance::Code(Base, l.Alternance);
  const std::uint32_t relation =
      TRelationCoursRessource::NumeroRelation(Base, l.Cours, l.GenreSecondaire, l.RessourceSecondaire);
  if (relation == 0) return {};
  const TypeDomaineHebdomadaire semaines =
      TRelationCoursRessource::GetDomaine(Base, relation) & Contenu.SemainesAffichees;
  return std::to_string(TMethodesDomaine::NombreSemaines(semaines));
}

std::string TTextesCoursDeRessource::TextePonderationLigne(const TLigneCoursDeRessource& l) const {
  return l.EstLigneCours() ? TPonderation::GetNom(Base, l.Ponderation) : std::string();
}

std::string TTextesCoursDeRessource::TexteFantomeLigne(const TLigneCoursDeRessource& l) const {
  if (!l.EstLigneCours()) return {};
  // A zero duration or a missing subject leaves its place empty, but both separators stay.
  return TexteMatiereLigne(l) + " -- " + TexteRessourcesLigne(l) + " -- " + TexteDureeCoursLigne(l);
}

// ---- The weighting question

TQuestionPonderationCoursDeRessource QuestionPonderationCoursDeRessource(const TEtatPonderationCoursDeRessource& e,
                                                                          const TTraductionCoursDeRessource& traduire) {
  TQuestionPonderationCoursDeRessource q;
  const auto tr = [&](std::string_view cle) { return traduire ? traduire(cle) : TraduireOuCle(cle); };
  std::string titreCloturees;
  if (e.NombrePeriodesCloturees != 0)
    titreCloturees = tr(e.NombrePeriodesCloturees == 1 ? "WinAffCoursDeRessourcePeriodeCloturee"
                                                       : "WinAffCoursDeRessourcePeriodesCloturees") +
                     " " + e.NomsPeriodesCloturees;
  const std::string titrePeriode = tr("WinAffCoursDeRessourcePeriodeActive") + " " + e.NomPeriodeActive;
  const bool un = e.NombreCours <= 1;
  const bool cloturees = e.CoursDansPeriodesCloturees != 0;
  // Closed periods are checked before the active period. With 5 courses, 5 of them closed, nothing
  // can change and the answer is a mere message; with 2 closed, the question goes on for the rest.
  if (cloturees && (un || e.CoursDansPeriodesCloturees >= e.NombreCours)) {
    // Nothing can change: a message alone.
    q.Titre = titreCloturees;
    q.Texte = tr("WinAffCoursDeRessourceAucunCoursNaEteModifie");
    // For a single course the message appears even when confirmations are turned off; for several
    // it follows that setting.
    q.Demander = un || e.AfficherConfirmations;
    return q;
  }
  q.OuiNon = true;
  q.Modifier = true;
  if (cloturees) {
    q.Titre = titreCloturees;
    // The text ends with the share left unchanged, for example (2/5).
    q.Texte = tr("WinAffCoursDeRessourceDesCoursNOntPasEteModifies") + " (" +
              std::to_string(e.CoursDansPeriodesCloturees) + "/" + std::to_string(e.NombreCours) + ").";
    q.Demander = e.AfficherConfirmations;
  } else if (!e.AnneeEntiere) {
    q.Titre = titrePeriode;
    q.Texte = tr("WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre") + "\r\n" +
              tr(un ? "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours"
                    : "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours");
    // A weighting cannot differ between periods, so a change made while one period is shown
    // reaches the others too. The question is therefore asked whatever the confirmation setting.
    q.Demander = true;
  } else if (!un) {
    // Whole year, several courses and no closed period: the question depends on the confirmation
    // setting. A single course in that case gets no text.
    q.Texte = tr("WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection");
    q.Demander = e.AfficherConfirmations;
  }
  return q;
}

}  // namespace brevanor
