/*
 * Holds the logic of an alignment dialog and of the grid of services by class that opens it. A
 * click changes the selection, CompleterSelection extends it to whole alignments, and
 * ActualiserBouton derives from it the Action that Agir carries out. The selection is held twice,
 * as a set for lookups and as a list in click order, and the two must change together. Operations
 * that reach the base end in Reconstruire, which reloads the grid, drops vanished services from
 * the selection and recomputes the button. The chosen level and classes are kept in the forecast
 * session, from which Entrer restores them.
 */
#include "forecast/servicedisplays/models/ListeAlignement.h"

#include <algorithm>

#include "core/objects/Duree.h"
#include "forecast/preparation/CoursDesClasses.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/AlignementsServices.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RoutinesCoursPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

TypeServicePrevisionnel laService(TNetBase* base, std::uint32_t n) {
  TypeServicePrevisionnel s;
  (void)LireServicePrevisionnel(base, n, s);
  return s;
}

// Goes from the service to its subject alignment, then to the alignment that holds it. 0 means the
// service is not aligned, and callers test for that value.
std::uint32_t laAlignement(TNetBase* base, std::uint32_t service) {
  const TypeServicePrevisionnel s = laService(base, service);
  return s.AlignementMatierePrevisionnel != 0 ? AlignementDeAlignementMatiere(base, s.AlignementMatierePrevisionnel) : 0;
}

// The teachers' name-and-initial format.
constexpr std::int32_t laFormatNomInitiale = 3;

std::uint32_t laRangClasse(TNetBase* base, std::uint32_t classe) { return RangRessource(base, GenreClasse, classe); }

// Must be called before r is released. A null result gives an empty text, and an empty message
// falls back on the detailed text.
std::string laTexteRefus(TResultatParCode* r) {
  if (r == nullptr) return {};
  std::string m = r->Message();
  if (m.empty()) m = r->EnTexteDetaille(0, false);
  return m;
}

}  // namespace

// ---- The dialog ----

TDialogueAlignement::TDialogueAlignement(TNetBase* base, const std::vector<std::uint32_t>& services,
                                         std::uint32_t couleur, std::uint32_t alignement)
    : SignalerModification([base] {
        if (base != nullptr) base->OuvrirSession();
      }),
      Couleur(couleur),
      Base(base) {
  // A set, because several services often share one alignment: each former alignment must be
  // listed once for Valider.
  std::set<std::uint32_t> anciens;
  bool modele = false;
  for (const std::uint32_t n : services) {
    const TypeServicePrevisionnel s = laService(base, n);
    Lignes.push_back({n, s.Matiere, true, 1, 1});
    // The teachers are pooled by subject in first-seen order. Two services of one subject with
    // teachers {5, 7} and {7, 9} give {5, 7, 9}.
    std::vector<std::uint32_t>& profs = Professeurs[s.Matiere];
    for (const std::uint32_t p : ProfesseursDuServicePreparation(base, n))
      if (std::find(profs.begin(), profs.end(), p) == profs.end()) profs.push_back(p);
    if (const std::uint32_t a = laAlignement(base, n); a != 0) anciens.insert(a);
    // The model is the first course that can be read: a failed read leaves modele false, so the
    // next service's course is tried.
    if (const std::uint32_t c = ChercherCoursPrevisionnelDuService(base, n); !modele && c != 0)
      modele = LireCoursPrevisionnel(base, c, Modele);
  }
  Anciens.assign(anciens.begin(), anciens.end());
  Matiere = MatiereCommuneDesServices(base, services);
  // An existing alignment imposes its own subject and colour over the common subject and the
  // colour passed in. Otherwise a free colour is looked for only when none was given, at the level
  // of the first service's class, or at level 0 if that class cannot be read.
  if (TypeAlignementPrevisionnel a; alignement != 0 && LireAlignementPrevisionnel(base, alignement, a)) {
    Alignement = alignement;
    Matiere = a.Matiere;
    Couleur = a.Couleur;
  } else if (Couleur == CouleurAucuneAlignementPrevisionnel && !services.empty()) {
    TypeClasse c;
    const std::uint32_t niveau =
        TAccesClasses::LireArticle(base, laService(base, services.front()).Classe, c) ? c.Niveau : 0;
    Couleur = CouleurLibreAlignementPrevisionnel(base, niveau);
  }
  // By subject display rank, then class display rank.
  const auto cle = [base](const TLigne& l) {
    return std::pair(TMatiere::RangLibelle(base, l.Matiere), laRangClasse(base, laService(base, l.Service).Classe));
  };
  // Sorting must come before Grouper, which only joins neighbouring lines. Being stable, it keeps
  // the order of the services received when both ranks are equal.
  std::stable_sort(Lignes.begin(), Lignes.end(), [&cle](const TLigne& a, const TLigne& b) { return cle(a) < cle(b); });
  Grouper();
}

// Numbers the runs of neighbouring kept lines that have the same subject. Subjects 4, 4, 7 get
// group sizes 2, 2, 1 and ranks 1, 2, 1. Removed lines are not visited and keep their old figures,
// so this must run again after each removal.
void TDialogueAlignement::Grouper() {
  const std::vector<const TLigne*> gardees = LignesGardees();
  for (std::size_t i = 0; i < gardees.size();) {
    std::size_t j = i;
    while (j < gardees.size() && gardees[j]->Matiere == gardees[i]->Matiere) ++j;
    for (std::size_t k = i; k < j; ++k) {
      // The cast is valid because the pointers designate elements of this object's own Lignes,
      // which is not const here.
      auto* l = const_cast<TLigne*>(gardees[k]);
      l->TailleGroupe = static_cast<int>(j - i);
      l->RangGroupe = static_cast<int>(k - i + 1);
    }
    i = j;
  }
}

// The pointers lead into Lignes, so they hold only as long as that vector is neither resized nor
// reordered.
std::vector<const TDialogueAlignement::TLigne*> TDialogueAlignement::LignesGardees() const {
  std::vector<const TLigne*> r;
  for (const TLigne& l : Lignes)
    if (l.Gardee) r.push_back(&l);
  return r;
}

// The index counts kept lines, not positions in Lignes: once the first line is removed, index 0
// designates the former second one. The line is only flagged, so that Valider can still report its
// service as taken out. An index past the end is ignored.
void TDialogueAlignement::Enlever(std::size_t ligneGardee) {
  const std::vector<const TLigne*> gardees = LignesGardees();
  if (ligneGardee >= gardees.size()) return;
  const_cast<TLigne*>(gardees[ligneGardee])->Gardee = false;
  Grouper();
}

std::vector<std::string> TDialogueAlignement::TextesLigne(const TLigne& ligne) const {
  std::string heures;
  TOutilDuree::FormaterEnHeuresEtCentiemesMinimise(TDuree(DureeTotaleService(laService(Base, ligne.Service))), heures);
  std::string profs;
  // The teachers belong to the subject, so lines of the same subject show the same text.
  if (const auto p = Professeurs.find(ligne.Matiere); p != Professeurs.end())
    profs = TAccesProfesseurs::TexteListe(Base, p->second, laFormatNomInitiale, 3);
  return {TMatiere::LibelleDe(Base, ligne.Matiere), TAccesClasses::GetNom(Base, laService(Base, ligne.Service).Classe),
          heures, profs};
}

bool TDialogueAlignement::ChoisirProfesseursDe(
    std::uint32_t matiere, const std::function<bool(std::vector<std::uint32_t>& professeurs)>& choisir) {
  // The choice is made on a copy, so cancelling leaves the subject's teachers as they were. The
  // change is signalled only once the new list is in place.
  std::vector<std::uint32_t> profs = ProfesseursDe(matiere);
  if (!choisir || !choisir(profs)) return false;
  ProfesseursDe(matiere) = std::move(profs);
  if (SignalerModification) SignalerModification();
  return true;
}

bool TDialogueAlignement::AffecterProfesseurs(std::string& erreur) {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> affectations;
  // Each kept service receives the whole list of its subject, not just the teachers it had before.
  // Removed lines are left out.
  for (const TLigne* l : LignesGardees()) affectations.emplace_back(l->Service, Professeurs[l->Matiere]);
  TResultatParCode* r = nullptr;
  const bool fait = AffecterProfesseursAuxServices(Base, affectations, &r);
  if (!fait) erreur = laTexteRefus(r);
  Liberer(r);
  return fait;
}

std::string TDialogueAlignement::TexteMatiere() const {
  // Subject numbers 0 and 1 both count as no designated subject.
  if (Matiere < 2) return "    " + TraduireOuCle("FicAlignementMatiereNonDesignee");
  return "    " + TMatiere::GetCode(Base, Matiere);
}

bool TDialogueAlignement::Valider(std::string& erreur) {
  std::vector<TLigneDialogueAlignement> lignes;
  // Removed lines are passed too, with their flag at false, unlike in AffecterProfesseurs.
  for (const TLigne& l : Lignes) lignes.push_back({l.Service, l.Gardee});
  TResultatParCode* r = nullptr;
  const bool fait = ConstruireAlignementDepuisDialogue(Base, lignes, Matiere, Couleur, Modele, Anciens, Professeurs, &r);
  erreur = fait ? std::string() : laTexteRefus(r);
  if (r != nullptr) Liberer(r);
  return fait;
}

// ---- The list ----

TListeAlignement::TListeAlignement(TNetBase* base, TModeListeAlignement mode, bool consultation)
    : Base(base), Mode(mode), Consultation(consultation) {}

void TListeAlignement::Entrer() {
  // The levels of the classes with a name and of the forecast structures that have classes,
  // the empty level aside, by level display rank.
  std::set<std::uint32_t> niveaux;
  // The set absorbs duplicates, as many classes share a level; a level without a label is dropped
  // here for both sources.
  const auto offrir = [&](std::uint32_t n) {
    if (n != TNiveau::NumeroVide() && !TNiveau::Libelle(Base, n).empty()) niveaux.insert(n);
  };
  (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
    TypeClasse l;
    if (TAccesClasses::LireArticle(Base, c, l) && !TAccesClasses::EstVideArticle(l)) offrir(l.Niveau);
    return false;
  });
  for (std::uint32_t ligne = 1, nombre = TNiveau::Nombre(Base); ligne <= nombre; ++ligne) {
    const std::uint32_t n = NiveauDeLigne(Base, ligne);
    // Levels already offered by a class are skipped, which spares reading their structures.
    if (n == 0 || niveaux.count(n) != 0) continue;
    for (const std::uint32_t st : TStructurePRV::DeNiveau(Base, n))
      if (TypeStructurePRV a; TStructurePRV::Lire(Base, st, a) && a.NombreClasses != 0) {
        offrir(n);
        // One structure with classes is enough to offer the level.
        break;
      }
  }
  Niveaux.assign(niveaux.begin(), niveaux.end());
  std::sort(Niveaux.begin(), Niveaux.end(),
            [this](std::uint32_t a, std::uint32_t b) { return RangNiveau(Base, a) < RangNiveau(Base, b); });
  // The kept level; a kept free selection (or a level no longer offered) with its classes;
  // else the summary's level when offered; else every level.
  const TSessionPrevision& session = SessionPrevision(Base);
  // Gives the menu position, counted from 1 because item 0 stands for every level, or -1 when the
  // level is not offered. With levels {12, 15}, level 15 gives 2, and item 3 is the free
  // selection. It relies on Niveaux being sorted already.
  const auto rang = [this](std::uint32_t n) -> int {
    const auto i = std::find(Niveaux.begin(), Niveaux.end(), n);
    return i == Niveaux.end() ? -1 : static_cast<int>(i - Niveaux.begin()) + 1;
  };
  // NiveauChoisi is 0 for every level, -1 for a free selection of classes, and otherwise a level
  // number. Choix is the matching menu position, so the two must be set together.
  NiveauChoisi = session.NiveauAlignement;
  if (NiveauChoisi > 0 && rang(static_cast<std::uint32_t>(NiveauChoisi)) > 0) {
    Choix = rang(static_cast<std::uint32_t>(NiveauChoisi));
  } else if (NiveauChoisi != 0) {
    Choix = static_cast<int>(Niveaux.size()) + 1;
    NiveauChoisi = -1;
  } else if (rang(session.NiveauPreparation) > 0) {
    Choix = rang(session.NiveauPreparation);
    NiveauChoisi = static_cast<std::int32_t>(session.NiveauPreparation);
  } else {
    // NiveauChoisi is already 0 on this branch, so RemplirClasses below takes the classes of every
    // level.
    Choix = 0;
  }
  if (NiveauChoisi >= 0) {
    RemplirClasses();
  } else {
    // The classes of the selection still there, by display rank.
    Classes.clear();
    // session refers to the data that Garder overwrites, so the kept classes must be filtered
    // before that call.
    for (const std::uint32_t c : session.ClassesAlignement)
      if (TypeClasse l; TAccesClasses::LireArticle(Base, c, l) && !TAccesClasses::EstVideArticle(l)) Classes.push_back(c);
    std::stable_sort(Classes.begin(), Classes.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return laRangClasse(Base, a) < laRangClasse(Base, b); });
  }
  // Saves the choice as resolved: a level no longer offered is stored from now on as a free
  // selection.
  Garder();
  Selectionnes.clear();
  OrdreSelection.clear();
  Reconstruire();
}

// The classes are stored even when a level is chosen. If that level is no longer offered at the
// next Entrer, they become the free selection.
void TListeAlignement::Garder() {
  TSessionPrevision& session = SessionPrevision(Base);
  session.NiveauAlignement = NiveauChoisi;
  session.ClassesAlignement = Classes;
}

std::vector<std::string> TListeAlignement::ItemsNiveau() const {
  std::vector<std::string> items{TraduireOuCle("FicAffPreparationAlignementTousLesNiveaux")};
  for (const std::uint32_t n : Niveaux) items.push_back(TNiveau::Libelle(Base, n));
  items.push_back(TraduireOuCle("FicAffPreparationAlignementSelectionClasse"));
  return items;
}

// Expects NiveauChoisi to be 0 or a level number. The value -1 would turn into 4294967295 in the
// comparison, so the free selection must fill Classes by another way.
void TListeAlignement::RemplirClasses() {
  Classes.clear();
  (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
    TypeClasse l;
    if (TAccesClasses::LireArticle(Base, c, l) && !TAccesClasses::EstVideArticle(l) &&
        (NiveauChoisi == 0 || l.Niveau == static_cast<std::uint32_t>(NiveauChoisi)))
      Classes.push_back(c);
    return false;
  });
  std::sort(Classes.begin(), Classes.end(),
            [this](std::uint32_t a, std::uint32_t b) { return laRangClasse(Base, a) < laRangClasse(Base, b); });
}

void TListeAlignement::ChoisirNiveau(int item, IDialoguesListeAlignement& dialogues) {
  // The menu holds item 0 for every level, then the levels from 1, then the free selection, in the
  // order given by ItemsNiveau.
  const int dernier = static_cast<int>(Niveaux.size()) + 1;
  if (item < 0 || item > dernier) return;
  // Picking the free selection again counts as a change, since it asks for the classes anew.
  const bool change = item != Choix || item == dernier;
  Choix = item;
  if (item == 0) {
    NiveauChoisi = 0;
    RemplirClasses();
  } else if (item == dernier) {
    NiveauChoisi = -1;
    std::vector<std::uint32_t> choisies = dialogues.ChoisirClasses();
    // An empty answer keeps the classes shown until then, which now stand as the free selection.
    if (!choisies.empty()) Classes = std::move(choisies);
  } else {
    NiveauChoisi = static_cast<std::int32_t>(Niveaux[static_cast<std::size_t>(item - 1)]);
    RemplirClasses();
  }
  Garder();
  Selectionnes.clear();
  OrdreSelection.clear();
  if (change) {
    // Reset before Reconstruire, which reapplies Gauche to the new grid.
    Gauche = 0;
    Reconstruire();
  }
  // Needed when the same level is picked again: the selection has been emptied but Reconstruire
  // has not run, so the button would still reflect the old selection.
  ActualiserBouton();
}

namespace {
// The subject families of the sort menu, by name; the family kept when it still exists.
constexpr std::uint8_t laGenreFamillesMatieres = 1;
// A family that was deleted or is of another kind counts as 0, the alphabetical order. The session
// value itself is left unchanged.
std::uint32_t laFamilleTri(TNetBase* base) {
  const std::uint32_t f = SessionPrevision(base).FamilleTriAlignement;
  return f != 0 && ExisteFamille(base, f) && GenreDeFamille(base, f) == laGenreFamillesMatieres ? f : 0;
}
}  // namespace

std::vector<std::string> TListeAlignement::ItemsTri() const {
  std::vector<std::string> items{TraduireOuCle("FicAffPreparationAlignementAlphabétique")};
  for (const std::uint32_t f : FamillesDeGenre(Base, laGenreFamillesMatieres)) items.push_back(NomFamille(Base, f));
  return items;
}

int TListeAlignement::ItemTri() const {
  const std::vector<std::uint32_t> familles = FamillesDeGenre(Base, laGenreFamillesMatieres);
  // 0 is returned by laFamilleTri for the alphabetical order; it is not found among the families
  // and so gives item 0.
  const auto it = std::find(familles.begin(), familles.end(), laFamilleTri(Base));
  return it == familles.end() ? 0 : static_cast<int>(it - familles.begin()) + 1;
}

void TListeAlignement::ChoisirTri(int item) {
  const std::vector<std::uint32_t> familles = FamillesDeGenre(Base, laGenreFamillesMatieres);
  // Item 1 is the first family, as in ItemsTri. Item 0 and an item out of range both store 0, the
  // alphabetical order.
  SessionPrevision(Base).FamilleTriAlignement =
      item >= 1 && static_cast<std::size_t>(item) <= familles.size() ? familles[static_cast<std::size_t>(item) - 1] : 0;
  Reconstruire();
}

std::string TListeAlignement::TexteEnteteMatieres() const {
  const std::uint32_t f = laFamilleTri(Base);
  return f != 0 ? NomFamille(Base, f) : TraduireOuCle("FicAffPreparationAlignementMatières");
}

void TListeAlignement::Reconstruire() {
  GrilleCourante = ConstruireTableAlignement(Base, Classes, laFamilleTri(Base));
  // Services gone since are no longer selected.
  const std::vector<std::uint32_t> presents = ServicesDeLaGrille(GrilleCourante);
  std::vector<std::uint32_t> ordre;
  for (const std::uint32_t s : OrdreSelection)
    if (std::binary_search(presents.begin(), presents.end(), s)) ordre.push_back(s);
  OrdreSelection = ordre;
  // The set is rebuilt from the filtered list, which keeps the two forms of the selection equal
  // and the click order intact.
  Selectionnes = {ordre.begin(), ordre.end()};
  // The new grid may have fewer columns, so the left column is brought back within its bounds.
  DefinirColonneGauche(Gauche);
  ActualiserBouton();
}

void TListeAlignement::DefinirColonneGauche(std::size_t colonne) {
  const std::size_t n = GrilleCourante.Classes.size();
  // With 5 classes, column 9 becomes 4. The test for no class comes first because n - 1 would wrap
  // around on an unsigned 0.
  Gauche = n == 0 ? 0 : std::min(colonne, n - 1);
}

const std::vector<std::uint32_t>& TListeAlignement::Cellule(std::size_t ligne, std::size_t colonne) const {
  // The method returns a reference, so the empty answer needs an object that outlives the call. A
  // reference to a real cell lasts only until the grid is rebuilt.
  static const std::vector<std::uint32_t> vide;
  if (ligne >= GrilleCourante.Lignes.size() || colonne >= GrilleCourante.Lignes[ligne].Cellules.size()) return vide;
  return GrilleCourante.Lignes[ligne].Cellules[colonne];
}

std::string TListeAlignement::TexteBoite(std::uint32_t service) const {
  const TypeServicePrevisionnel s = laService(Base, service);
  const double total = DureeTotaleService(s);
  // A service without hours shows an empty text in both modes, so "-" means that it has hours but
  // no teacher.
  if (!TDuree::Superieur(TDuree(total), 0.0)) return {};
  if (Mode == TModeListeAlignement::Services) {
    std::string t;
    TOutilDuree::FormaterEnHeuresEtCentiemesMinimise(TDuree(total), t);
    return t;
  }
  const auto p = GrilleCourante.Professeurs.find(service);
  if (p == GrilleCourante.Professeurs.end() || p->second.empty()) return "-";
  std::string t;
  for (const std::uint32_t prof : p->second) t += (t.empty() ? "" : ", ") + TAccesProfesseurs::GetNom(Base, prof);
  return t;
}

std::uint32_t TListeAlignement::AlignementDe(std::uint32_t service) const { return laAlignement(Base, service); }

// Gives an alignment only if the whole selection belongs to it. Services in alignments 8 and 8
// give 8; 8 and 9, or 8 and none, give 0, as does an empty selection.
std::uint32_t TListeAlignement::AlignementDeLaSelection() const {
  std::uint32_t alignement = 0;
  for (const std::uint32_t s : Selectionnes) {
    const std::uint32_t a = AlignementDe(s);
    if (a == 0 || (alignement != 0 && a != alignement)) return 0;
    alignement = a;
  }
  return alignement;
}

void TListeAlignement::Cliquer(std::size_t ligne, std::size_t colonne, std::size_t boite, bool ctrl) {
  const std::vector<std::uint32_t>& cellule = Cellule(ligne, colonne);
  if (boite >= cellule.size()) return;
  const std::uint32_t service = cellule[boite];
  // The list grows only when the set accepts the service, which prevents duplicates in the click
  // order.
  const auto ajouter = [this](std::uint32_t s) {
    if (Selectionnes.insert(s).second) OrdreSelection.push_back(s);
  };
  if (Selectionnes.empty() || !ctrl) {
    Selectionnes.clear();
    OrdreSelection.clear();
    ajouter(service);
  } else if (Selectionnes.count(service) != 0) {
    // The whole alignment leaves with the clicked service. Otherwise CompleterSelection would
    // bring it back through a partner still selected.
    std::vector<std::uint32_t> retires{service};
    if (const std::uint32_t a = AlignementDe(service); a != 0)
      for (const std::uint32_t s : ServicesDeAlignement(Base, a)) retires.push_back(s);
    for (const std::uint32_t s : retires) {
      Selectionnes.erase(s);
      OrdreSelection.erase(std::remove(OrdreSelection.begin(), OrdreSelection.end(), s), OrdreSelection.end());
    }
  } else if (Mode == TModeListeAlignement::Professeurs) {
    ajouter(service);
  } else {
    // The first service still selected is the reference. The list cannot be empty here, since an
    // empty selection took the first branch.
    const TypeServicePrevisionnel p = laService(Base, OrdreSelection.front()), s = laService(Base, service);
    TypeClasse cp, cs;
    const bool memeCalendrier = TAccesClasses::LireArticle(Base, p.Classe, cp) &&
                                TAccesClasses::LireArticle(Base, s.Classe, cs) && cp.Calendrier == cs.Calendrier;
    // In services mode a service joins by Ctrl only with the calendar of the reference and the
    // same three durations, compared one by one: an equal total is not enough. On a mismatch the
    // selection stays as it was.
    if (memeCalendrier && TDuree::Egal(TDuree(p.DureeClasse), TDuree(s.DureeClasse)) &&
        TDuree::Egal(TDuree(p.DureeDedoublee), TDuree(s.DureeDedoublee)) &&
        TDuree::Egal(TDuree(p.DureeReduite), TDuree(s.DureeReduite)))
      ajouter(service);
  }
  CompleterSelection();
  ActualiserBouton();
}

void TListeAlignement::CompleterSelection() {
  // Works on a copy because the loop appends to OrdreSelection, which could invalidate the
  // iteration. One pass is enough, as the additions come from alignments already being handled.
  const std::vector<std::uint32_t> choisis = OrdreSelection;
  for (const std::uint32_t s : choisis)
    if (const std::uint32_t a = AlignementDe(s); a != 0)
      for (const std::uint32_t autre : ServicesDeAlignement(Base, a))
        if (Selectionnes.insert(autre).second) OrdreSelection.push_back(autre);
}

void TListeAlignement::ActualiserBouton() {
  // Set first, so that each early return below leaves the button without an action.
  Action = ActionAlignementAucune;
  if (Mode == TModeListeAlignement::Professeurs) {
    if (!Selectionnes.empty()) Action = ActionAlignementProfesseurs;
    return;
  }
  if (Selectionnes.size() < 2) return;
  // Tested before the durations: a selection lying within one alignment is offered for undoing,
  // not for creation. Services in alignments 8, 8 and none with equal durations go on to creation.
  if (AlignementDeLaSelection() != 0) {
    Action = ActionAlignementDefaire;
    return;
  }
  // The durations are checked again because CompleterSelection adds partners without comparing
  // them.
  const TypeServicePrevisionnel p = laService(Base, OrdreSelection.front());
  for (const std::uint32_t n : Selectionnes) {
    const TypeServicePrevisionnel s = laService(Base, n);
    if (!TDuree::Egal(TDuree(p.DureeClasse), TDuree(s.DureeClasse)) ||
        !TDuree::Egal(TDuree(p.DureeDedoublee), TDuree(s.DureeDedoublee)) ||
        !TDuree::Egal(TDuree(p.DureeReduite), TDuree(s.DureeReduite)))
      return;
  }
  Action = ActionAlignementCreer;
}

std::string TListeAlignement::TexteBoutonPrincipal() const {
  if (Mode == TModeListeAlignement::Professeurs) return TraduireOuCle("FicAffPreparationAlignementAffecterProfesseur");
  return TraduireOuCle(Action == ActionAlignementDefaire ? "FicAffPreparationAlignementDefaireAlignement"
                                                         : "FicAffPreparationAlignementCreerAlignement");
}

// Takes over r: its text is read before it is released. The grid is rebuilt after a refusal too.
bool TListeAlignement::Fin(bool fait, TResultatParCode* r, IDialoguesListeAlignement& dialogues) {
  if (!fait && r != nullptr) dialogues.Message(laTexteRefus(r));
  if (r != nullptr) Liberer(r);
  Reconstruire();
  return fait;
}

bool TListeAlignement::Agir(IDialoguesListeAlignement& dialogues) {
  if (!BoutonPrincipalActif()) return false;
  TResultatParCode* r = nullptr;
  switch (Action) {
    case ActionAlignementDefaire:
      // The first service is enough to designate the alignment, since this action is set only when
      // the whole selection shares one.
      return Fin(TraiterDissolutionAlignementDuService(Base, OrdreSelection.front(), false, &r), r, dialogues);
    case ActionAlignementCreer: {
      // Takes the colour of the first alignment met in click order, going on while none is found.
      // If there is none, the dialog picks a free colour.
      std::uint32_t couleur = CouleurAucuneAlignementPrevisionnel;
      for (const std::uint32_t s : OrdreSelection)
        if (const std::uint32_t a = AlignementDe(s); a != 0 && couleur == CouleurAucuneAlignementPrevisionnel) {
          TypeAlignementPrevisionnel al;
          if (LireAlignementPrevisionnel(Base, a, al)) couleur = al.Couleur;
        }
      return OuvrirDialogue(0, couleur, dialogues);
    }
    case ActionAlignementProfesseurs: {
      // With a single service the choice starts from its own teachers and is written directly,
      // without the dialog by subject.
      if (OrdreSelection.size() == 1) {
        std::vector<std::uint32_t> profs = ProfesseursDuServicePreparation(Base, OrdreSelection.front());
        if (!dialogues.ChoisirProfesseurs(profs)) return false;
        return Fin(AffecterProfesseursAuService(Base, OrdreSelection.front(), profs, &r), r, dialogues);
      }
      // The assignment dialog: by subject, the union of the services' teachers, chosen once for
      // all of them.
      TDialogueAlignement affectation(Base, OrdreSelection, CouleurAucuneAlignementPrevisionnel);
      // The window changes the teachers held by affectation; nothing is assigned before it returns
      // true.
      if (!dialogues.AffectationProfesseurs(affectation)) return false;
      std::string erreur;
      const bool fait = affectation.AffecterProfesseurs(erreur);
      if (!fait) dialogues.Message(erreur);
      Reconstruire();
      return fait;
    }
    default: return false;
  }
}

// Alignment 0 creates one from the selection, while another number edits it with its stored
// subject and colour.
bool TListeAlignement::OuvrirDialogue(std::uint32_t alignement, std::uint32_t couleur,
                                      IDialoguesListeAlignement& dialogues) {
  TDialogueAlignement dialogue(Base, OrdreSelection, couleur, alignement);
  if (!dialogues.Dialogue(dialogue)) return false;
  std::string erreur;
  const bool fait = dialogue.Valider(erreur);
  if (!fait) dialogues.Message(erreur);
  // The selection is emptied even when the validation is refused, whereas cancelling the dialog
  // returned earlier and kept it.
  Selectionnes.clear();
  OrdreSelection.clear();
  Reconstruire();
  return fait;
}

bool TListeAlignement::Editer(IDialoguesListeAlignement& dialogues) {
  if (Consultation) return false;
  // In teachers mode, editing is the same as pressing the main button. In services mode it needs a
  // selection lying within one alignment.
  if (Mode == TModeListeAlignement::Professeurs) return Action == ActionAlignementProfesseurs && Agir(dialogues);
  const std::uint32_t alignement = AlignementDeLaSelection();
  return alignement != 0 && OuvrirDialogue(alignement, CouleurAucuneAlignementPrevisionnel, dialogues);
}

bool TListeAlignement::SupprimerAlignements(IDialoguesListeAlignement& dialogues) {
  if (Consultation) return false;
  // This changes only the wording of the question. What is deleted is decided by Classes, the
  // classes on display, in both cases.
  const bool tous = Choix == 0;
  if (!dialogues.Question(TraduireOuCle(tous ? "FicAffPreparationAlignementSuppressionAlignementTousNiveaux"
                                             : "FicAffPreparationAlignementSuppressionAlignement")))
    return false;
  TResultatParCode* r = nullptr;
  return Fin(SupprimerAlignementsDesClasses(Base, Classes, &r), r, dialogues);
}

bool TListeAlignement::EnleverProfesseurs(IDialoguesListeAlignement& dialogues) {
  if (Consultation || Mode != TModeListeAlignement::Professeurs || Selectionnes.empty()) return false;
  TResultatParCode* r = nullptr;
  return Fin(EnleverProfesseursDesServices(Base, {Selectionnes.begin(), Selectionnes.end()}, &r), r, dialogues);
}

bool TListeAlignement::EnleverProfesseursNiveau(IDialoguesListeAlignement& dialogues) {
  if (Consultation || Mode != TModeListeAlignement::Professeurs) return false;
  if (!dialogues.Question(TraduireOuCle(Choix == 0 ? "FicAffPreparationAlignementSuppressionProfesseurTousNiveaux"
                                                   : "FicAffPreparationAlignementSuppressionProfesseurNiveau")))
    return false;
  TResultatParCode* r = nullptr;
  // Covers the services of the whole grid, whatever is selected, unlike EnleverProfesseurs.
  return Fin(EnleverProfesseursDesServices(Base, ServicesDeLaGrille(GrilleCourante), &r), r, dialogues);
}

bool TListeAlignement::CreerCours(IDialoguesListeAlignement& dialogues) {
  if (!CreationCoursActive()) return false;
  // Asked first; the run under the waiting window; then the course list offered.
  if (!dialogues.Question(QuestionCoursDesClasses(Choix != 0))) return false;
  // Filled inside the callback and read just after it, so SousPatience must have run the work by
  // the time it returns.
  TRapportCoursDesClasses r;
  dialogues.SousPatience(TraduireOuCle("WinAffPreparationAlignementTtEnCours"), [&] {
    // The free selection has -1 as its level; the maximum turns it into 0 before the conversion to
    // unsigned, which would otherwise give 4294967295.
    r = CreerCoursDesClasses(Base, Choix != 0, Classes, static_cast<std::uint32_t>(std::max(NiveauChoisi, 0)),
                             [](const std::string&) { return true; });
  });
  // A run that was not confirmed ends without a message; only a confirmed run that failed reports
  // its error.
  if (r.Confirmee && !r.Faite) dialogues.Message(r.Erreur);
  // Done before the last question, so the grid is up to date whether or not the user goes on to
  // the course list.
  Reconstruire();
  if (r.Faite && dialogues.Question(TraduireOuCle("WinAffPreparationAlignementTermine") + "\r\n" +
                                    TraduireOuCle("WinAffPreparationAlignementBasuleSurCours")))
    dialogues.AfficherListeCours();
  return r.Faite;
}

}  // namespace brevanor
