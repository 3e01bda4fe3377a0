/*
 * Turns the service tables into a flat list of rows, by teacher or by class, and serves that list
 * to the screen, the export and the prints. CalculerLignes fills Lignes_ in table order, with
 * totals and courses in the same vector, told apart by their depth. Folding, selection and the
 * export cursor all work by index into that vector, so they are reset when it is rebuilt. The
 * unfolding level and some options come from a state shared by all lists, not from the object.
 * Column order and widths are kept apart from the rows, apply to the class list only, and are
 * exchanged with a column catalogue.
 */
#include "forecast/servicedisplays/models/AffichageListeServices.h"

#include "ui/sheets/models/FormeListe.h"

#include "forecast/servicedisplays/models/ServicesAffichesImp.h"

#include <algorithm>
#include <map>

#include "forecast/windows/models/BesoinsMoyens.h"
#include "model/administration/Modalites.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Empty names are skipped without leaving a separator: "A", "" and "B" give "A, B".
std::string alsJoindre(const std::vector<std::string>& noms, const char* separateur) {
  std::string texte;
  for (const std::string& n : noms) {
    if (n.empty()) continue;
    if (!texte.empty()) texte += separateur;
    texte += n;
  }
  return texte;
}

// Strictly above zero, so a zero duration counts as not positive.
bool alsPositif(TDuree d) { return TDuree::Superieur(d, TDuree{}); }

}  // namespace

// Sums the needs of one discipline, from the class needs when the base works by class, else from
// the weighted structure needs. A null base, discipline 0 or an unreadable article gives a zero
// duration.
TDuree BesoinsRepartitionDiscipline(TNetBase* base, std::uint32_t discipline) {
  TypeDiscipline d;
  if (base == nullptr || discipline == 0 || !TDiscipline::LireArticle(base, discipline, d)) return {};
  TDuree besoins;
  if (BesoinsParClassesPrev(base)) {
    PourChaqueBesoinStructureClassePrev(base, [&](const TBesoinStructureClassePrev& b) {
      if (b.Structure.Discipline == discipline) besoins.Ajouter(b.Besoins);
    });
  } else {
    // Discipline 1 is looked up here under the number of the empty discipline.
    const std::uint32_t liee = discipline == 1 ? TDiscipline::NumeroVide(base) : discipline;
    PourChaqueBesoinStructurePRV(base, [&](std::uint32_t d, TDuree pondere) {
      if (d == liee) besoins.Ajouter(pondere);
    });
  }
  return besoins;
}

// Three conditions in turn: some structure need exists, at least one need bears a real discipline,
// and the count of normal courses equals that of the courses outside child courses.
bool BesoinsRepartitionDisponibles(TNetBase* base) {
  if (base == nullptr) return false;
  const std::uint32_t vide = TDiscipline::NumeroVide(base);
  bool liens = false, entree = false;
  PourChaqueBesoinStructurePRV(base, [&](std::uint32_t d, TDuree) {
    // Two separate facts: that there is a need at all, and that one has a discipline other than 0
    // or the empty one.
    liens = true;
    if (d != vide && d != 0) entree = true;
  });
  if (!liens) return false;
  if (BesoinsParClassesPrev(base)) {
    // By class, the answer found on the structures is dropped and the question put to the class
    // needs; the structure needs must still exist.
    entree = false;
    PourChaqueBesoinStructureClassePrev(base, [&](const TBesoinStructureClassePrev& b) {
      if (b.Structure.Discipline != vide && b.Structure.Discipline != 0) entree = true;
    });
  }
  if (!entree) return false;
  // Every normal course is outside child courses: a complex course's children have no needs.
  std::uint32_t normaux = 0;
  // The statuses are passed as a bit mask, here with a single bit set.
  TCours::PourChaqueParStatuts(base, 1U << SC_EnseignementNormal, TypeDomaineHebdomadaire::AnneeEntiere(),
                               [&](std::uint32_t) {
                                 ++normaux;
                                 return false;
                               });
  return normaux == TCours::NombreCoursHorsFils(base);
}

// One state for the whole process, created at the first call. A level set in one list therefore
// holds for the next list of the same mode.
TEtatListesServices& EtatListesServices() {
  static TEtatListesServices etat;
  return etat;
}

TAffichageListeServices::TAffichageListeServices(TNetBase* base, bool modeProfesseur,
                                                 const TFonctionnalitesServices& fonctionnalites)
    : Base(base), Professeur(modeProfesseur), Options(fonctionnalites) {}

TAffichageListeServices::~TAffichageListeServices() = default;

// The teacher list uses the declared columns as they are. The class list follows the arrangement:
// its order, its widths and only the columns shown. An arranged column that the current options
// don't declare drops out, and an empty arrangement means the declared columns.
std::vector<TColonneServicesDeclaree> TAffichageListeServices::Colonnes() const {
  if (Professeur) return ColonnesServiceProfesseur(Options);
  std::vector<TColonneServicesDeclaree> declarees = ColonnesServiceClasse(Options);
  if (Arrangement_.empty()) return declarees;
  std::vector<TColonneServicesDeclaree> colonnes;
  for (const TColonneArrangee& a : Arrangement_) {
    if (!a.Affichee) continue;
    for (const TColonneServicesDeclaree& d : declarees)
      if (a.Identifiant == d.Identifiant) {
        colonnes.push_back(d);
        colonnes.back().Largeur = a.Largeur;
      }
  }
  return colonnes;
}

namespace {

// The class display's columns in the column catalogue.
const TMembreFicheListe alsMembreServicesClasse{"TFicheAffichageServiceClasse", listes::ServicesClasse, 0, 0,
                                                TTableColonnes::ServicesClasses, "ColServiceClasseClasse"};

}  // namespace

// Moves a column to the place held by another and records the new order. Both ranks are taken
// before the removal: in A B C D, moving A onto C goes from 0 to 2 and gives B C A D; moving D
// onto B goes from 3 to 1 and gives A D B C.
void TAffichageListeServices::DeplacerColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe,
                                              const std::string& identifiant, const std::string& place) {
  const auto rang = [this](const std::string& id) {
    for (std::size_t i = 0; i < Arrangement_.size(); ++i)
      if (Arrangement_[i].Identifiant == id) return static_cast<int>(i);
    return -1;
  };
  const int depart = rang(identifiant), arrivee = rang(place);
  // An unknown column, or one dropped on itself, writes nothing to the catalogue.
  if (depart < 0 || arrivee < 0 || depart == arrivee) return;
  const TColonneArrangee c = Arrangement_[static_cast<std::size_t>(depart)];
  Arrangement_.erase(Arrangement_.begin() + depart);
  Arrangement_.insert(Arrangement_.begin() + arrivee, c);
  // A move shifts its neighbours too, so the position of every column is written, hidden ones
  // included.
  std::vector<TColonneFiche> colonnes;
  for (std::size_t i = 0; i < Arrangement_.size(); ++i) {
    TColonneFiche f;
    f.Identifiant = Arrangement_[i].Identifiant;
    f.Position = static_cast<std::int32_t>(i);
    colonnes.push_back(std::move(f));
  }
  EcrireDeplacementColonnes(catalogue, groupe, alsMembreServicesClasse, colonnes);
}

void TAffichageListeServices::RetaillerColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe,
                                               std::uint8_t entreeLargeur, const std::string& identifiant,
                                               int largeur) {
  for (TColonneArrangee& a : Arrangement_)
    if (a.Identifiant == identifiant) {
      // A negative width becomes 0, and the corrected value is the one written.
      a.Largeur = std::max(0, largeur);
      TColonneFiche f;
      f.Identifiant = identifiant;
      f.Largeur = a.Largeur;
      EcrireLargeurColonne(catalogue, groupe, alsMembreServicesClasse, f, entreeLargeur);
    }
}

// Rebuilds the arrangement from the catalogue, with the declared columns and their widths as the
// starting point. The teacher list has no arrangement and leaves at once.
void TAffichageListeServices::AppliquerCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe,
                                                 std::uint8_t entreeLargeur) {
  if (Professeur) return;
  const TMembreFicheListe& membre = alsMembreServicesClasse;
  std::vector<std::pair<std::string, std::int32_t>> dessinees;
  for (const TColonneServicesDeclaree& d : ColonnesServiceClasse(Options)) dessinees.emplace_back(d.Identifiant, d.Largeur);
  Arrangement_.clear();
  // The namespace is needed: inside this method the bare name would find the method itself. A
  // column is shown only if it is both authorised and displayed.
  for (const TColonneFiche& c :
       brevanor::AppliquerCatalogue(catalogue, groupe, membre, entreeLargeur, ColonnesDessinees(dessinees)))
    Arrangement_.push_back({c.Identifiant, c.Autorisee && c.Affichee, c.Largeur});
}

// The pointer leads into the arrangement's vector, so it must not be kept across an insertion or a
// removal.
TColonneArrangee* TColonnesServicesEditees::Chercher(const std::string& identifiant) {
  for (TColonneArrangee& a : Liste.Arrangement())
    if (a.Identifiant == identifiant) return &a;
  return nullptr;
}

void TColonnesServicesEditees::Signaler() {
  if (!Suspendue && Changees) Changees();
}

// While suspended, changes are made but not announced. Lifting the suspension gives one notice for
// the whole batch, even if nothing changed.
void TColonnesServicesEditees::Suspendre(bool suspendue) {
  Suspendue = suspendue;
  Signaler();
}

// The notice is sent even when the identifier is unknown; SetPositionColonne, in contrast, leaves
// silently.
void TColonnesServicesEditees::AfficherColonne(const std::string& identifiant, bool affichee) {
  if (TColonneArrangee* a = Chercher(identifiant)) a->Affichee = affichee;
  Signaler();
}

int TColonnesServicesEditees::PositionColonne(const std::string& identifiant) {
  const TColonneArrangee* a = Chercher(identifiant);
  // The element's distance from the start of the vector is its rank.
  return a == nullptr ? -1 : static_cast<int>(a - Liste.Arrangement().data());
}

void TColonnesServicesEditees::SetPositionColonne(const std::string& identifiant, int position) {
  std::vector<TColonneArrangee>& v = Liste.Arrangement();
  const int depart = PositionColonne(identifiant);
  if (depart < 0 || v.empty()) return;
  // A position past either end goes to that end: 10 among 6 columns becomes 5. The list is known
  // not to be empty here, which clamp needs for its bounds to be in order.
  const int arrivee = std::clamp(position, 0, static_cast<int>(v.size()) - 1);
  const TColonneArrangee c = v[static_cast<std::size_t>(depart)];
  v.erase(v.begin() + depart);
  v.insert(v.begin() + arrivee, c);
  Signaler();
}

void TColonnesServicesEditees::SetLargeurColonne(const std::string& identifiant, int largeur) {
  if (TColonneArrangee* a = Chercher(identifiant)) a->Largeur = std::max(0, largeur);
  Signaler();
}

std::string TAffichageListeServices::Duree(TDuree d) const {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(d, texte);
  return texte;
}

// The selection is carried over by course number, because row indexes mean nothing once the rows
// are rebuilt. The numbers have to be gathered first, as CalculerLignes clears the selection.
// Chosen totals are not restored.
TAffichageListeServices::TSelectionServices TAffichageListeServices::Calculer(const std::set<std::uint32_t>& ressources) {
  // The courses selected are selected again in the new rows.
  std::vector<std::uint32_t> cours;
  for (const std::size_t i : Choisies)
    if (i < Lignes_.size() && Lignes_[i].Textes.Cours != 0) cours.push_back(Lignes_[i].Textes.Cours);
  CalculerLignes(ressources);
  return ChoisirCours(cours);
}

// Selects every visible row of the courses given; courses whose rows are all folded away are left
// out.
TAffichageListeServices::TSelectionServices TAffichageListeServices::ChoisirCours(const std::vector<std::uint32_t>& cours) {
  Choisies.clear();
  Entrainees.clear();
  for (const std::uint32_t c : cours)
    for (const std::size_t i : LignesDuCours(c))
      if (Lignes_[i].Affichee) Choisies.insert(i);
  if (Choisies.empty()) return {{}, false};
  // The first row is already chosen, so adding it changes nothing: the call serves to derive the
  // course list and the rows that go with it.
  return Selectionner(*Choisies.begin(), true);
}

// Has the tables computed, then copies each table line into a display row, resolving names and
// dropping what the list doesn't show. An empty set of resources keeps them all. A null base
// leaves an empty list with zero totals.
void TAffichageListeServices::CalculerLignes(const std::set<std::uint32_t>& ressources) {
  Lignes_.clear();
  Choisies.clear();
  Entrainees.clear();
  Courante = 0;
  TotalApport = TotalOccupation = TotalEcart = TotalAHE = TotalHSAPlus = TotalHSAMoins = TotalNonAssure =
      TotalBesoinsReels = TotalBesoinsRepartition = TDuree{};
  if (Base == nullptr) return;
  const TEtatListesServices& etat = EtatListesServices();
  TTablesService& tables = TTablesService::De(Base);
  TOptionsService options;
  options.ModeClasses = !Professeur;
  options.AvecNonAssure = Options.ServiceCoursNonAssure;
  options.CoursExtraitsSeuls = etat.CoursExtraits;
  options.ToutesLesLignes = etat.PonderationNulle;
  options.AvecDeficit = Options.HSAnegatif;
  // Four depths for teachers (discipline, teacher, subject, course); the class list has no
  // discipline depth.
  options.NiveauxTotaux = Professeur ? 4 : 3;
  tables.CalculerService(options);

  const auto& profs = tables.LignesProfesseurs();
  const auto& classes = tables.LignesClasses();
  const auto& matieres = tables.LignesMatieres();
  const auto& disciplines = tables.LignesDisciplines();
  TLibellesRessources libelles(Base);
  const std::uint32_t semainesAnnee = TAlternance::NombreSemainesAnnee(Base);
  const std::vector<std::uint32_t> ordre = tables.OrdreIndex1();

  // Line numbers start at 1 and 0 means none, so 0 or a number past the end gives null.
  const auto nomClasse = [&](std::uint32_t ligne) -> const TLigneClasseService* {
    return ligne >= 1 && ligne <= classes.size() ? &classes[ligne - 1] : nullptr;
  };
  for (const std::uint32_t n : ordre) {
    const TLigneService& s = tables.Lignes()[n - 1];
    TLigneListeServices l;
    l.PositionDiscipline = s.PositionDiscipline;
    l.PositionProprietaire = s.PositionProprietaire;
    l.PositionProprietaire2 = s.PositionProprietaire2;
    l.PositionMatiere = s.PositionMatiere;
    l.Ensemble = s.Ensemble;
    l.Modalite = s.Modalite;
    // A line without a base number of its own takes that of the open base.
    l.NumeroBase = s.NumeroBase != 0 ? s.NumeroBase : Base->GetNumero();
    l.HorsEnseignement = s.HorsEnseignement != 0;
    TLigneServices& t = l.Textes;
    // The lines of the tables: a total names them by their ranks.
    const std::uint32_t ligneDiscipline =
        s.LigneDiscipline != 0 ? s.LigneDiscipline : (Professeur ? tables.LigneDisciplineDeRang(s.PositionDiscipline) : 0);
    const std::uint32_t ligneMatiere = s.LigneMatiere != 0 ? s.LigneMatiere : tables.LigneMatiereDeRang(s.PositionMatiere);
    std::uint32_t ligneRessource = 0, ligneClasse = 0;
    if (Professeur) {
      ligneRessource = s.LigneProprietaire != 0 ? s.LigneProprietaire : tables.LigneProfesseurDeRang(s.PositionProprietaire);
    } else {
      ligneRessource = s.LigneProprietaire != 0 ? s.LigneProprietaire : tables.LigneClasseDeRang(s.PositionProprietaire2);
      ligneClasse = s.LigneProprietaire2 != 0 ? s.LigneProprietaire2 : tables.LigneClasseDeRang(s.PositionProprietaire);
      // Without a second owner, the resource stands as its own class.
      if (ligneClasse == 0) ligneClasse = ligneRessource;
    }
    if (Professeur && ligneDiscipline >= 1 && ligneDiscipline <= disciplines.size()) {
      const TLigneDisciplineService& d = disciplines[ligneDiscipline - 1];
      t.AvecDiscipline = d.Discipline != 0;
      t.CodeDiscipline = d.Nom;
      t.LibelleDiscipline = d.Libelle;
      l.Discipline = d.Discipline;
    }
    // On a row without a resource, such as a discipline total, l.Ressource stays 0, which lets it
    // pass the filter on resources below.
    if (ligneRessource != 0) {
      t.AvecNiveau2 = true;
      if (Professeur) {
        l.Ressource = profs[ligneRessource - 1].Professeur;
        t.Niveau2 = profs[ligneRessource - 1].Nom;
      } else if (const TLigneClasseService* c = nomClasse(ligneRessource)) {
        l.Ressource = c->Article;
        const TLigneClasseService* classe = nomClasse(ligneClasse);
        l.Classe = classe != nullptr ? classe->Article : c->Article;
        // A part shows its class's name here and its own name in the part column; a group shows
        // Nom2, anything else Nom.
        t.Niveau2 = c->Genre == LC_Partie && classe != nullptr ? classe->Nom : c->Genre == LC_Groupe ? c->Nom2 : c->Nom;
        if (c->Genre == LC_Partie) t.Partie = c->Nom;
      }
    }
    // The resources kept (teachers; classes, with their parts): the rows of the others leave.
    if (!ressources.empty() && l.Ressource != 0 && !ressources.contains(Professeur ? l.Ressource : l.Classe)) continue;
    // The last test asks that the line itself name a subject, so a subject line found for rank 0
    // is not shown on a total.
    if (ligneMatiere >= 1 && ligneMatiere <= matieres.size() && (s.PositionMatiere != 0 || s.LigneMatiere != 0)) {
      t.AvecMatiere = true;
      t.Matiere = matieres[ligneMatiere - 1].Libelle;
      // This is the line in the subject table, counted from 1, not the subject's article number.
      l.Matiere = ligneMatiere;
      std::vector<std::string> liees;
      // The set holds ranks of the opposite side: classes for a teacher's row, teachers for a
      // class's row. Ranks that lead to no line are skipped.
      for (const std::uint32_t rang : s.Ensemble) {
        if (Professeur) {
          if (const TLigneClasseService* c = nomClasse(tables.LigneClasseDeRang(static_cast<std::int32_t>(rang))))
            liees.push_back(c->Nom);
        } else if (const std::uint32_t p = tables.LigneProfesseurDeRang(static_cast<std::int32_t>(rang)); p != 0) {
          liees.push_back(profs[p - 1].Nom);
        }
      }
      t.Liees = alsJoindre(liees, Professeur ? "," : ", ");
      if (s.Modalite != 0) t.Modalite = TModalite::GetLibelle(Base, s.Modalite);
    }
    // Course 0 marks a total from here on: selection, folding and prints rely on it.
    t.Cours = s.EstTotal() ? 0 : s.Cours;
    if (t.Cours != 0) {
      l.CoEnseignement = TCours::EstCoEnseignement(Base, t.Cours);
      // Set only for co-teaching, when the course does have a reason against it for the whole
      // year.
      l.ModaliteRefusee =
          l.CoEnseignement && !TCours::SansMotifCoEnseignement(Base, t.Cours, TypeDomaineHebdomadaire::AnneeEntiere());
      l.CoursFils = TCours::EstFils(Base, t.Cours);
      // The course's other resources, genre by genre.
      std::vector<TGenreRessourceEtNumero> autres;
      TRelationCoursRessource::ListerRessourcesDuCours(Base, t.Cours, autres, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                       true, false);
      std::vector<std::string> noms;
      // One pass per genre fixes the order of the names: teachers, groups, classes, parts, then
      // rooms. Inside a genre the listing order is kept.
      for (const std::uint8_t genre : {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieDeClasse, GenreSalle})
        for (const TGenreRessourceEtNumero& r : autres) {
          if (r.Genre != genre) continue;
          // Leaves the row's own resource out of "the others". Numbers are compared together with
          // the genre, so a room or teacher bearing the same number as the class stays.
          if (Professeur ? (genre == GenreProfesseur && r.Numero == l.Ressource)
                         : (genre != GenreProfesseur && genre != GenreSalle && r.Numero == l.Ressource))
            continue;
          noms.push_back(libelles.LibelleRessource(genre, r.Numero, 2, 2));
        }
      t.AutresRessources = alsJoindre(noms, ", ");
      if (t.AvecNiveau2 && t.AvecMatiere && s.Alternance != 0) {
        // The text is the numerator over the weeks of the year: 18 out of 36 reads "18/36". A zero
        // numerator leaves it empty.
        l.NumeroAlternance = TAlternance::Numerateur(Base, s.Alternance);
        if (l.NumeroAlternance != 0)
          t.Alternance = std::to_string(l.NumeroAlternance) + "/" + std::to_string(semainesAnnee);
      }
      if (s.Ponderation != 0) t.NomPonderation = TPonderation::GetNom(Base, s.Ponderation);
    }
    t.Occupation = s.Hebdomadaire;
    t.Ecart = s.PondereMoinsReel;
    t.Ponderee = s.Pondere;
    t.NonAssure = s.NonAssure;
    // The depth is worked out from the texts, so the flags and the course number must be filled
    // before this call.
    l.Profondeur = ProfondeurLigneServices(t);
    if (!Professeur && l.Profondeur == TProfondeurServices::Discipline) continue;  // no discipline level here
    // Course and subject rows don't get these figures: they belong to a resource or a discipline
    // as a whole.
    if (l.Profondeur == TProfondeurServices::Discipline || l.Profondeur == TProfondeurServices::Ressource) {
      t.Apport = s.Obligation;
      t.AHE = s.AutreDuree;
      t.HSAPositives = s.Exces;
      // The deficit keeps the table's sign on a discipline row and is reversed on a resource row.
      // SommerProfesseursGardes reverses it again before adding, so both places must change
      // together.
      t.HSANegatives = l.Profondeur == TProfondeurServices::Discipline ? s.Deficit : TDuree{} - s.Deficit;
    }
    if (Professeur && Options.PrevisionServices && Options.BesoinsRepartition &&
        l.Profondeur == TProfondeurServices::Discipline && t.AvecDiscipline) {
      // The needs are looked up again for each discipline row, then its AHE is added: 40 h of
      // needs and 3 h of AHE show 43 h.
      const TDuree besoins = BesoinsRepartitionDiscipline(Base, l.Discipline);
      t.BesoinsRepartition = besoins + t.AHE;
    }
    // The new row follows the shared unfolding level; folds made by hand are not carried over from
    // the previous rows.
    l.Affichee = LigneVisibleAuNiveau(t, Niveau(), Professeur);
    Lignes_.push_back(std::move(l));
  }

  // The teachers' totals line: the discipline rows shown.
  if (Professeur) {
    const TTotauxGlobauxService& g = tables.TotauxGlobaux();
    TotalApport = g.Obligation, TotalOccupation = g.Hebdomadaire, TotalEcart = g.PondereMoinsReel;
    TotalAHE = g.AutreDuree, TotalHSAPlus = g.Exces, TotalHSAMoins = g.Deficit, TotalNonAssure = g.NonAssure;
    // Replaces the global totals when teachers are filtered. It has to run before the loop below,
    // which reads the supply and overtime it rewrites in the discipline rows.
    if (!ressources.empty()) SommerProfesseursGardes();
    for (const TLigneListeServices& l : Lignes_) {
      if (l.Profondeur != TProfondeurServices::Discipline || !l.Textes.AvecDiscipline || l.HorsEnseignement) continue;
      // Supply plus positive overtime: 18 h and 2 h add 20 h. Only positive sums are added, so a
      // negative discipline does not reduce the others.
      const TDuree reels = l.Textes.Apport + l.Textes.HSAPositives;
      if (alsPositif(reels)) TotalBesoinsReels.Ajouter(reels);
      if (alsPositif(l.Textes.BesoinsRepartition)) TotalBesoinsRepartition.Ajouter(l.Textes.BesoinsRepartition);
    }
  }
}

void TAffichageListeServices::SommerProfesseursGardes() {
  // Only some teachers kept: each discipline row and the totals line add the figures of the
  // teacher rows kept under them; a discipline without a teacher kept leaves.
  TotalApport = TotalOccupation = TotalEcart = TotalAHE = TotalHSAPlus = TotalHSAMoins = TotalNonAssure = TDuree{};
  std::vector<TLigneListeServices> gardees;
  // An index, not a pointer: adding rows to the vector may move its elements.
  std::size_t discipline = 0;
  bool avecProfesseur = false;
  // Ends a discipline: if no teacher was met under it, its row and everything after it are taken
  // off again.
  const auto fermer = [&] {
    if (discipline < gardees.size() && !avecProfesseur)
      gardees.erase(gardees.begin() + static_cast<std::ptrdiff_t>(discipline), gardees.end());
  };
  for (TLigneListeServices& l : Lignes_) {
    TLigneServices& t = l.Textes;
    if (l.Profondeur == TProfondeurServices::Discipline) {
      // The previous discipline is closed before the new one starts; the call after the loop does
      // the same for the last.
      fermer();
      discipline = gardees.size(), avecProfesseur = false;
      // These figures still cover all the teachers, so they go back to zero before the kept ones
      // are added.
      t.Apport = t.Occupation = t.Ecart = t.Ponderee = t.NonAssure = t.AHE = t.HSAPositives = t.HSANegatives = TDuree{};
    } else if (l.Profondeur == TProfondeurServices::Ressource) {
      avecProfesseur = true;
      // Undoes the reversal made on teacher rows, so that the sums have the sign used on
      // discipline rows.
      const TDuree deficit = TDuree{} - t.HSANegatives;
      if (discipline < gardees.size()) {
        // With kept teachers at 18 h and 15 h, the discipline row ends at 33 h, whatever the
        // others had.
        TLigneServices& d = gardees[discipline].Textes;
        d.Apport.Ajouter(t.Apport), d.Occupation.Ajouter(t.Occupation), d.Ecart.Ajouter(t.Ecart);
        d.Ponderee.Ajouter(t.Ponderee), d.NonAssure.Ajouter(t.NonAssure), d.AHE.Ajouter(t.AHE);
        d.HSAPositives.Ajouter(t.HSAPositives), d.HSANegatives.Ajouter(deficit);
      }
      TotalApport.Ajouter(t.Apport), TotalOccupation.Ajouter(t.Occupation), TotalEcart.Ajouter(t.Ecart);
      TotalAHE.Ajouter(t.AHE), TotalHSAPlus.Ajouter(t.HSAPositives), TotalHSAMoins.Ajouter(deficit);
      TotalNonAssure.Ajouter(t.NonAssure);
    }
    // Done last, because the row's texts are read above and the move empties them.
    gardees.push_back(std::move(l));
  }
  fermer();
  Lignes_ = std::move(gardees);
}

std::vector<std::size_t> TAffichageListeServices::Affichees() const {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < Lignes_.size(); ++i)
    if (Lignes_[i].Affichee) v.push_back(i);
  return v;
}

int TAffichageListeServices::Niveau() const {
  const TEtatListesServices& e = EtatListesServices();
  return Professeur ? e.NiveauProfesseur : e.NiveauClasse;
}

// Stores the level in the shared state and applies it to every row, which undoes the folds made
// one by one. A level out of range is brought back: 4 becomes 3 in the class list.
void TAffichageListeServices::Deployer(int niveau) {
  niveau = std::clamp(niveau, 1, Professeur ? 4 : 3);
  (Professeur ? EtatListesServices().NiveauProfesseur : EtatListesServices().NiveauClasse) = niveau;
  for (TLigneListeServices& l : Lignes_) l.Affichee = LigneVisibleAuNiveau(l.Textes, niveau, Professeur);
}

// Folds or unfolds what lies under one row. The first child decides for all: if it is visible
// everything under the row is hidden, otherwise only the next depth appears. A row without
// children, or an index out of range, changes nothing.
void TAffichageListeServices::Basculer(std::size_t ligne) {
  if (ligne >= Lignes_.size()) return;
  const TLigneListeServices& r = Lignes_[ligne];
  // Collects the rows that follow as long as they pass the test and stops at the first that fails,
  // so it depends on children coming right after their parent.
  const auto suivantes = [&](auto&& dans) {
    std::vector<std::size_t> v;
    for (std::size_t i = ligne + 1; i < Lignes_.size() && dans(Lignes_[i]); ++i) v.push_back(i);
    return v;
  };
  switch (r.Profondeur) {
    case TProfondeurServices::Discipline: {
      const auto enfants = suivantes([&](const TLigneListeServices& l) {
        return l.Profondeur != TProfondeurServices::Discipline && l.PositionDiscipline == r.PositionDiscipline;
      });
      if (enfants.empty()) return;
      const bool replier = Lignes_[enfants.front()].Affichee;
      // Unfolding shows the teachers alone; subjects and courses stay hidden until their own
      // parent is opened.
      for (const std::size_t i : enfants)
        Lignes_[i].Affichee = !replier && Lignes_[i].Profondeur == TProfondeurServices::Ressource;
      return;
    }
    case TProfondeurServices::Ressource: {
      // In class mode the class and its parts go together (the rows bearing the class's name).
      std::vector<std::size_t> enfants;
      // Scans the whole list instead of the rows that follow, since the children need not be
      // contiguous. The depth comparison relies on the enumeration running from discipline down to
      // course.
      for (std::size_t i = 0; i < Lignes_.size(); ++i) {
        const TLigneListeServices& l = Lignes_[i];
        const bool meme = Professeur ? l.PositionProprietaire == r.PositionProprietaire
                                     : l.Textes.Niveau2 == r.Textes.Niveau2 && l.Classe == r.Classe;
        if (meme && l.PositionDiscipline == r.PositionDiscipline && l.Profondeur > TProfondeurServices::Ressource)
          enfants.push_back(i);
      }
      if (enfants.empty()) return;
      const bool replier = Lignes_[enfants.front()].Affichee;
      for (const std::size_t i : enfants)
        Lignes_[i].Affichee = !replier && Lignes_[i].Profondeur == TProfondeurServices::Matiere;
      return;
    }
    case TProfondeurServices::Matiere: {
      // Linked set and modality are part of the match, so two subject rows that differ only by
      // these keep their own courses.
      const auto cours = suivantes([&](const TLigneListeServices& l) {
        return l.Profondeur == TProfondeurServices::Cours && l.PositionDiscipline == r.PositionDiscipline &&
               l.PositionProprietaire == r.PositionProprietaire && l.PositionProprietaire2 == r.PositionProprietaire2 &&
               l.PositionMatiere == r.PositionMatiere && l.Ensemble == r.Ensemble && l.Modalite == r.Modalite;
      });
      if (cours.empty()) return;
      const bool replier = Lignes_[cours.front()].Affichee;
      for (const std::size_t i : cours) Lignes_[i].Affichee = !replier;
      return;
    }
    case TProfondeurServices::Cours:
      return;
  }
}

// Chooses a row, alone or added to the others, and returns the courses of the whole selection. The
// companion rows are worked out afresh each time. An index out of range adds nothing, and without
// ajouter it empties the selection.
TAffichageListeServices::TSelectionServices TAffichageListeServices::Selectionner(std::size_t ligne, bool ajouter) {
  if (!ajouter) Choisies.clear();
  if (ligne < Lignes_.size()) Choisies.insert(ligne);
  Entrainees.clear();
  TSelectionServices s;
  for (const std::size_t i : Choisies) {
    const std::uint32_t cours = Lignes_[i].Textes.Cours;
    if (cours == 0) {
      // One total in the selection is enough to clear this flag, yet the courses of the other rows
      // are still returned.
      s.CoursSeuls = false;
      continue;
    }
    // A course chosen through two of its rows is listed once.
    if (std::find(s.Cours.begin(), s.Cours.end(), cours) != s.Cours.end()) continue;
    s.Cours.push_back(cours);
    // Takes in every visible row of the course, the chosen one included.
    for (const std::size_t j : LignesDuCours(cours))
      if (Lignes_[j].Affichee) Entrainees.insert(j);
  }
  // With nothing selected the loop never ran, so the flag has to be cleared here.
  if (Choisies.empty()) s.CoursSeuls = false;
  return s;
}

std::vector<std::size_t> TAffichageListeServices::LignesDuCours(std::uint32_t cours) const {
  std::vector<std::size_t> v;
  // Every total bears course 0, so without this test they would all match.
  if (cours == 0) return v;
  for (std::size_t i = 0; i < Lignes_.size(); ++i)
    if (Lignes_[i].Textes.Cours == cours) v.push_back(i);
  return v;
}

// Weighting names replace figures only in the teacher list, and only under choice 1 of the shared
// state.
bool TAffichageListeServices::NomsPonderations() const { return Professeur && EtatListesServices().ChoixPonderation == 1; }

std::string TAffichageListeServices::Texte(const TLigneListeServices& ligne, TColonneServices colonne) const {
  return TexteCelluleServices(ligne.Textes, colonne, NomsPonderations(), Professeur,
                              [this](TDuree d) { return Duree(d); });
}

// Gives the hint for a cell; an empty text means there is none. Discipline hints exist for
// teachers only, and the other resources for classes only.
std::string TAffichageListeServices::Bulle(const TLigneListeServices& ligne, TColonneServices colonne) const {
  const TLigneServices& t = ligne.Textes;
  switch (colonne) {
    case TColonneServices::Discipline:
      if (!Professeur || !t.AvecDiscipline || t.CodeDiscipline.empty()) return {};
      return t.LibelleDiscipline.empty() ? t.CodeDiscipline : t.CodeDiscipline + " " + t.LibelleDiscipline;
    case TColonneServices::Niveau2: return t.AvecNiveau2 ? t.Niveau2 : std::string();
    case TColonneServices::Matiere:
    case TColonneServices::Liees: return Texte(ligne, colonne);
    case TColonneServices::AutresRessources: return Professeur ? std::string() : t.AutresRessources;
    default: return {};
  }
}

// Figures that are zero or negative give an empty text.
TTotauxListeServices TAffichageListeServices::TotauxLigne() const {
  const auto si = [this](TDuree d) { return alsPositif(d) ? Duree(d) : std::string(); };
  TTotauxListeServices t;
  t.Apport = si(TotalApport);
  t.Occupation = si(TotalOccupation);
  t.Ecart = si(TotalEcart);
  // The weighted total is not stored but rebuilt: 30 h of occupation and a difference of 2 h give
  // 32 h.
  t.Ponderee = si(TotalOccupation + TotalEcart);
  t.AHE = si(TotalAHE);
  t.HSAPlus = si(TotalHSAPlus);
  // The deficit is the exception: it is shown only when below zero.
  t.HSAMoins = TDuree::Superieur(TDuree{}, TotalHSAMoins) ? Duree(TotalHSAMoins) : std::string();
  t.NonAssure = si(TotalNonAssure);
  t.BesoinsReels = si(TotalBesoinsReels);
  t.BesoinsRepartition = si(TotalBesoinsRepartition);
  return t;
}

// ---- The export's walk

std::int64_t TAffichageListeServices::NombreLignes() { return static_cast<std::int64_t>(Lignes_.size()); }

// Starts the export's walk, which covers folded rows too. False means there is nothing to read.
bool TAffichageListeServices::Premiere() {
  Courante = 0;
  return !Lignes_.empty();
}

// With 3 rows the cursor goes 0, 1, 2, then 3 with a false return. It stays there, and the readers
// below then answer false, an empty text or 0.
bool TAffichageListeServices::Suivante() {
  if (Courante >= Lignes_.size()) return false;
  return ++Courante < Lignes_.size();
}

bool TAffichageListeServices::EstService() {
  return Courante < Lignes_.size() && Lignes_[Courante].Profondeur == TProfondeurServices::Cours;
}

// Some columns are read straight from the row; the others go through the cell formatting used on
// screen, which turns durations into text.
std::string TAffichageListeServices::Texte(TTexteListeService colonne) {
  if (Courante >= Lignes_.size()) return {};
  const TLigneListeServices& l = Lignes_[Courante];
  const TLigneServices& t = l.Textes;
  switch (colonne) {
    case TTexteListeService::Discipline: return Texte(l, TColonneServices::Discipline);
    case TTexteListeService::Ressource: return t.Niveau2;
    case TTexteListeService::Matiere: return t.Matiere;
    case TTexteListeService::RessourcesLiees: return t.Liees;
    case TTexteListeService::Modalite: return t.Modalite;
    case TTexteListeService::Alternance: return t.Alternance;
    case TTexteListeService::Apport: return Texte(l, TColonneServices::Apport);
    case TTexteListeService::Occupation: return Texte(l, TColonneServices::Occupation);
    case TTexteListeService::Ponderation: return Texte(l, TColonneServices::Ponderation);
    case TTexteListeService::TotalEffectif: return Texte(l, TColonneServices::Ponderee);
    case TTexteListeService::AHE: return Texte(l, TColonneServices::AHE);
    case TTexteListeService::HSA: return Texte(l, TColonneServices::HSAPlus);
    case TTexteListeService::Parties: return t.Partie;
    case TTexteListeService::CoursAvec: return t.AutresRessources;
  }
  return {};
}

std::uint32_t TAffichageListeServices::Cours() {
  return Courante < Lignes_.size() ? Lignes_[Courante].Textes.Cours : 0;
}

// ---- The prints' rows

std::vector<TLigneServiceClasseImp> TAffichageListeServices::LignesClasses() const {
  // Unlike the export, the print takes only the rows now visible, so it follows the folding on
  // screen.
  std::vector<TLigneServiceClasseImp> v;
  for (const TLigneListeServices& l : Lignes_) {
    if (!l.Affichee) continue;
    TLigneServiceClasseImp m;
    m.AvecMatiere = l.Textes.AvecMatiere;
    m.AvecCours = l.Textes.Cours != 0;
    // The reference is the resource itself, perhaps a part, and the group reference its class, so
    // a part's rows can be tied to the class.
    m.Reference = l.Ressource;
    m.GroupeReference = l.Classe;
    m.NumeroBase = l.NumeroBase;
    m.CoEnseignement = l.CoEnseignement;
    m.Classe = l.Textes.Niveau2;
    m.Partie = l.Textes.Partie;
    m.Matiere = Texte(l, TColonneServices::Matiere);
    m.Professeurs = Texte(l, TColonneServices::Liees);
    m.Modalite = Texte(l, TColonneServices::Modalite);
    m.CoursAvec = Texte(l, TColonneServices::AutresRessources);
    m.Alternance = Texte(l, TColonneServices::Alternance);
    m.Occupation = Texte(l, TColonneServices::Occupation);
    m.HeuresEffectives = Texte(l, TColonneServices::Ponderee);
    m.NonAssure = Texte(l, TColonneServices::NonAssure);
    v.push_back(std::move(m));
  }
  return v;
}

std::vector<TLigneServiceProfesseurImp> TAffichageListeServices::LignesProfesseurs() const {
  std::vector<TLigneServiceProfesseurImp> v;
  for (const TLigneListeServices& l : Lignes_) {
    // Here too, folded rows are left out.
    if (!l.Affichee) continue;
    TLigneServiceProfesseurImp m;
    m.AvecReference = l.Textes.AvecNiveau2;
    m.AvecMatiere = l.Textes.AvecMatiere;
    m.AvecCours = l.Textes.Cours != 0;
    m.Reference = l.Ressource;
    // A teacher has no parent resource, so both references are the same.
    m.GroupeReference = l.Ressource;
    m.NumeroBase = l.NumeroBase;
    m.CoEnseignement = l.CoEnseignement;
    m.NomDiscipline = l.Textes.CodeDiscipline;
    m.LibelleDiscipline = l.Textes.LibelleDiscipline;
    m.Professeur = l.Textes.Niveau2;
    m.Matiere = Texte(l, TColonneServices::Matiere);
    m.Classes = Texte(l, TColonneServices::Liees);
    m.Modalite = Texte(l, TColonneServices::Modalite);
    m.Alternance = Texte(l, TColonneServices::Alternance);
    m.Apport = Texte(l, TColonneServices::Apport);
    m.Occupation = Texte(l, TColonneServices::Occupation);
    m.Ponderation = Texte(l, TColonneServices::Ponderation);
    m.HeuresEffectives = Texte(l, TColonneServices::Ponderee);
    m.AHE = Texte(l, TColonneServices::AHE);
    m.HSAPlus = Texte(l, TColonneServices::HSAPlus);
    m.HSAMoins = Texte(l, TColonneServices::HSAMoins);
    m.Besoins = Texte(l, TColonneServices::BesoinsReels);
    m.BesoinsTRMD = Texte(l, TColonneServices::BesoinsRepartition);
    m.NonAssure = Texte(l, TColonneServices::NonAssure);
    v.push_back(std::move(m));
  }
  return v;
}

// The same two options that CalculerLignes checks before it fills these needs.
bool TAffichageListeServices::AvecBesoinsTRMD() const { return Options.PrevisionServices && Options.BesoinsRepartition; }

// The place in the array is the only mark of each total: 0 is the supply, 3 the weighted total, 9
// the distribution needs. Reordering them would shift what the reader gets.
std::array<std::string, 10> TAffichageListeServices::Totaux() const {
  const TTotauxListeServices t = TotauxLigne();
  std::string hsa = t.HSAPlus;
  return {t.Apport, t.Occupation, t.Ecart, t.Ponderee, t.AHE, hsa, t.HSAMoins, t.NonAssure, t.BesoinsReels,
          t.BesoinsRepartition};
}

}  // namespace brevanor
