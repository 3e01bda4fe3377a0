/*
 * Fills the selection table with class rows and student rows, works out the texts of its columns
 * and handles the row on which a new student is typed. The three fills each build a TRemplissage,
 * whose constructor empties the table and numbers the classes with group keys; rows are then
 * added, some are taken out again, and the sort keys come last. Folding a class relies on those
 * group keys, and finding the list rows of students relies on the table's first index. What is
 * typed on the creation row stays in etat.Creation until ViderCreation replaces it.
 */
#include "ui/coursedialogs/models/ListesElevesSelection.h"

#include <algorithm>
#include <map>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/ParametresModele.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The gap between the group keys of two classes leaves room for subgroups inside one class. The
// third class has key 3000; in the council work group its delegates get 3001 and its other
// students 3002. Integer division gives the class back: 3002 / 1000 = 3.
constexpr std::int32_t PasGroupe = 1000;

// Each student read once per fill.
struct TLecteurEleves {
  TNetBase* Base;
  std::map<std::uint32_t, TypeEleve> Lus;
  // The reference returned stays valid while other students are read, because a std::map does not
  // move its entries when it grows.
  const TypeEleve& Lire(std::uint32_t eleve) {
    auto i = Lus.find(eleve);
    if (i == Lus.end()) {
      TypeEleve e;
      TEleve::LireArticle(Base, eleve, e);
      i = Lus.emplace(eleve, e).first;
    }
    return i->second;
  }
};

std::vector<std::uint32_t> TousLesEleves(TNetBase* base) {
  std::vector<std::uint32_t> eleves;
  TNetGenre* table = TEleve::Table(base);
  if (table == nullptr) return eleves;
  TypeEleve e;
  // Positions start at 1, and a position that gives number 0 is passed over.
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table->Curseur()); ++p)
    if (const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 0, p, &e); n != 0) eleves.push_back(n);
  return eleves;
}

// The classes in class-table order with their group keys.
std::vector<std::pair<std::uint32_t, std::int32_t>> ClassesAvecCles(TNetBase* base) {
  std::vector<std::pair<std::uint32_t, std::int32_t>> classes;
  std::int32_t position = 0;
  TAccesClasses::PourChaque(base, [&](std::uint32_t classe) {
    // The increment comes before the product, so the first class gets 1000 and the second 2000.
    // Keys below 1000 are left to students without a class.
    classes.emplace_back(classe, PasGroupe * ++position);
    return false;
  });
  return classes;
}

class TRemplissage {
 public:
  // The state and the table are held by reference and must outlive this object. Emptying the table
  // here means that a fill which stops early still leaves an empty list, not the rows of the
  // previous opening.
  TRemplissage(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table)
      : Base(base), Etat(etat), Table(table), Lecteur{base} {
    Table.Vider();
    for (const auto& [classe, cle] : ClassesAvecCles(base)) Cles[classe] = cle;
  }

  // A student without a class, or whose class is not in Cles, gets base key 0 and so sorts ahead
  // of the classes among the shown rows.
  std::int32_t CleGroupeEleve(std::uint32_t eleve) {
    const auto i = Cles.find(TRelationRessourceEleve::ClasseDEleve(Base, eleve));
    std::int32_t cle = i == Cles.end() ? 0 : i->second;
    if (Etat.GroupeTravail == GroupeTravailConseils) cle += Lecteur.Lire(eleve).EstDelegue != 0 ? 1 : 2;
    return cle;
  }
  void AjouterEleve(std::uint32_t eleve, bool affiche) {
    TypeLigneListeSelection l;
    l.Numero = eleve;
    l.Genre = LigneSelectionEleve;
    l.Affiche = affiche;
    l.CleGroupe = CleGroupeEleve(eleve);
    Table.Ajouter(std::move(l));
  }
  void AjouterElevesSansClasse() {
    for (const std::uint32_t eleve : TousLesEleves(Base))
      if (TRelationRessourceEleve::ClasseDEleve(Base, eleve) == 0) AjouterEleve(eleve, true);
  }
  // The meetings' test counts only in the meetings work group, and only when the caller has set
  // it; otherwise every student passes.
  bool ARencontrer(std::uint32_t eleve) const {
    return Etat.GroupeTravail != GroupeTravailRencontres || !Etat.EleveARencontrer || Etat.EleveARencontrer(eleve);
  }
  // A student of a class may join a class-part target when none of his parts is
  // incompatible with it.
  bool CompatibleAvecCible(std::uint32_t eleve) const {
    // Only a class-part target (genre 3) sets a condition. One incompatible part is enough to
    // leave the student out.
    if (Etat.GenreCible != 3) return true;
    for (const std::uint32_t partie : TRelationRessourceEleve::PartiesDEleve(Base, eleve))
      if (TRelationPartiesDeClasse::PartiesIncompatibles(Base, partie, Etat.Cible)) return false;
    return true;
  }
  // The class row and its students' rows (hidden unless told).
  void AjouterClasse(std::uint32_t classe, bool elevesAffiches) {
    // The class number standing for no class, a class without a name and a class without students
    // get no row.
    if (classe == TAccesClasses::NumeroVide(Base) || TAccesClasses::GetNom(Base, classe).empty()) return;
    const std::vector<std::uint32_t> eleves = TRelationRessourceEleve::ElevesDeRessource(Base, 2, classe);
    if (eleves.empty()) return;
    if (!std::any_of(eleves.begin(), eleves.end(), [&](std::uint32_t e) { return ARencontrer(e); })) return;
    TypeLigneListeSelection l;
    l.Numero = classe;
    l.Genre = LigneSelectionClasse;
    // The same key that CleGroupeEleve starts from for the students of this class; BasculerClasse
    // needs the two to agree.
    l.CleGroupe = Cles[classe];
    Table.Ajouter(std::move(l));
    for (const std::uint32_t eleve : eleves)
      if (ARencontrer(eleve) && CompatibleAvecCible(eleve)) AjouterEleve(eleve, elevesAffiches);
  }
  // The student rows start hidden, so the list opens folded. Passing 0 as the class to exclude
  // keeps them all.
  void AjouterToutesClasses(std::uint32_t classeExclue) {
    for (const auto& [classe, cle] : ClassesAvecCles(Base))
      if (classe != classeExclue) AjouterClasse(classe, false);
  }
  void RetirerEleves(const std::vector<std::uint32_t>& eleves) {
    for (const std::uint32_t eleve : eleves) Table.Supprimer(LigneSelectionEleve, eleve);
  }
  void RetirerDelegues() {
    // The numbers are collected first, because Supprimer changes the vector that this loop walks.
    std::vector<std::uint32_t> delegues;
    for (const TypeLigneListeSelection& l : Table.Toutes())
      if (l.Genre == LigneSelectionEleve && Lecteur.Lire(l.Numero).EstDelegue != 0) delegues.push_back(l.Numero);
    RetirerEleves(delegues);
  }

  TNetBase* Base;
  const TEtatListesEleves& Etat;
  TTableLignesSelection& Table;
  TLecteurEleves Lecteur;
  std::map<std::uint32_t, std::int32_t> Cles;
};

}  // namespace

void RemplirListeEleves(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table) {
  TRemplissage r(base, etat, table);
  // Students without a class are offered in these two work groups only, and only while their
  // filter is on.
  if ((etat.GroupeTravail == GroupeTravailDonnees || etat.GroupeTravail == GroupeTravailEmploiDuTempsAnnuel) &&
      etat.SansClasse)
    r.AjouterElevesSansClasse();
  // With a target other than a class and the restriction on, only the class that owns the target
  // part is listed, unfolded from the start.
  if (etat.GenreCible != 2 && etat.Restriction) {
    r.AjouterClasse(TAccesPartiesDeClasse::GetClasse(base, etat.Cible), true);
    // Students already in the target part are taken out after the class has been added; Supprimer
    // merely returns false for those that had no row.
    r.RetirerEleves(TRelationRessourceEleve::ElevesDeRessource(base, 3, etat.Cible));
    // Unless the partition flag is set, students placed in any part of the same partition are
    // taken out too, which leaves those of the class who have no part in it.
    if (!etat.Partition)
      for (const std::uint32_t partie :
           TPartition::PartiesDePartition(base, TAccesPartiesDeClasse::GetPartition(base, etat.Cible)))
        r.RetirerEleves(TRelationRessourceEleve::ElevesDeRessource(base, 3, partie));
  } else {
    // Under the restriction the class on display is left out; without it every class is tried.
    r.AjouterToutesClasses(etat.Restriction ? etat.ClasseAffichage : 0);
  }
  if (!etat.Restriction) r.RetirerDelegues();
  // Runs last so that it works only on the rows that remain.
  CalculerClesTri(base, etat, table);
}

void RemplirElevesDUneClasse(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table) {
  TRemplissage r(base, etat, table);
  // The table is already emptied here, so a target that is not a class gives an empty list.
  if (etat.GenreCible != 2) return;
  for (const std::uint32_t eleve : TRelationRessourceEleve::ElevesDeRessource(base, 2, etat.Cible))
    r.AjouterEleve(eleve, true);
  CalculerClesTri(base, etat, table);
}

void RemplirElevesRencontres(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table) {
  TRemplissage r(base, etat, table);
  r.AjouterElevesSansClasse();
  if (etat.ClasseRencontres != 0)
    r.AjouterClasse(etat.ClasseRencontres, false);
  else
    r.AjouterToutesClasses(0);
  CalculerClesTri(base, etat, table);
}

int IndexColonneOption(const std::string& colonne) {
  for (int i = 0; i < 3; ++i)
    if (colonne == ColonnesOptions[i]) return i;
  return -1;
}

std::string ValeurColonneEleve(TNetBase* base, const TEtatListesEleves& etat, std::uint32_t eleve,
                               const std::string& colonne) {
  const auto optionDeRang = [&](std::int32_t rang) {
    // The lookup goes by the option's rank for the student in the chosen year kind; relation 0
    // means he has no option at that rank, and the cell stays empty.
    const std::uint32_t r = TRelationMatiereEleve::ChercherParOrdre(base, etat.GenreAnnee, eleve, rang);
    TypeRelationMatiereEleve lien;
    if (r == 0 || !TRelationMatiereEleve::Lire(base, r, lien)) return std::string();
    return TMatiere::GetCode(base, lien.Matiere);
  };
  if (colonne == ColonneClasse) {
    const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
    return classe == 0 ? std::string() : TAccesClasses::GetNom(base, classe);
  }
  if (const int i = IndexColonneOption(colonne); i >= 0) return optionDeRang(etat.Options[static_cast<std::size_t>(i)]);
  if (colonne == ColonneAutreOption) {
    std::string autres;
    // The year kind becomes a bit mask: kind 0 gives 1, kind 1 gives 2.
    for (const std::uint32_t r : TRelationMatiereEleve::RelationsDEleve(base, eleve, std::uint8_t(1u << etat.GenreAnnee))) {
      TypeRelationMatiereEleve lien;
      if (!TRelationMatiereEleve::Lire(base, r, lien)) continue;
      // Ranks that already have a column are skipped. With Options {1, 2, 3} and a student holding
      // ranks 1 to 5, the codes of ranks 4 and 5 are joined with a comma.
      if (std::find(etat.Options.begin(), etat.Options.end(), lien.Ordre) != etat.Options.end()) continue;
      if (!autres.empty()) autres += ", ";
      autres += TMatiere::GetCode(base, lien.Matiere);
    }
    return autres;
  }
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  if (colonne == ColonneNom) return LireTexteCourt(&e.Nom);
  if (colonne == ColonnePrenom) return LireTexteCourt(&e.Prenom);
  if (colonne == ColonneDateNaissance) return DateCourteDump(e.Date);
  return {};
}

void FixerColonnesTri(TEtatListesEleves& etat, const std::vector<std::string>& colonnes, int niveaux) {
  // One kept column is enough to leave the choice as it is, so the user's sorting survives the
  // next opening.
  if (!etat.ColonnesTri[0].empty() || !etat.ColonnesTri[1].empty()) return;
  const auto colonne = [&](std::size_t position) {
    // Positions count from 1; a position beyond the list gives an empty name, which
    // CalculerClesTri turns into an empty key. Columns Classe, Nom, Prenom with two levels give
    // Nom, then Prenom.
    return position >= 1 && position <= colonnes.size() ? colonnes[position - 1] : std::string();
  };
  if (niveaux <= 1) {
    etat.ColonnesTri[0] = colonne(1);
  } else {
    etat.ColonnesTri[0] = colonne(2);
    etat.ColonnesTri[1] = colonne(3);
  }
}

// Needs to run again after a change of sort columns, or of option numbers when an option column is
// sorted on, since the keys are copies of the values at the time of the call.
void CalculerClesTri(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table) {
  const auto cle = [&](std::uint32_t eleve, const std::string& colonne) -> std::string {
    if (colonne.empty()) return {};
    std::string v = ValeurColonneEleve(base, etat, eleve, colonne);
    if (v.empty()) v = "zzzz";
    // Ajouter cuts texts only when a row is added; these keys are written straight into existing
    // rows, so they are cut here.
    if (v.size() > 40) v.resize(40);
    return v;
  };
  for (TypeLigneListeSelection& l : table.Toutes()) {
    // Class rows keep empty keys, which places them before students of equal group key whose first
    // key is filled.
    if (l.Genre != LigneSelectionEleve) continue;
    l.Cle1 = cle(l.Numero, etat.ColonnesTri[0]);
    l.Cle2 = cle(l.Numero, etat.ColonnesTri[1]);
  }
}

void BasculerClasse(TTableLignesSelection& table, std::uint32_t classe) {
  const TypeLigneListeSelection* ligneClasse = table.Trouver(LigneSelectionClasse, classe);
  if (ligneClasse == nullptr) return;
  const std::int32_t groupe = ligneClasse->CleGroupe / PasGroupe;
  // Each student row flips its own state, and the division ignores the delegate subgroup, so 3001
  // and 3002 both follow class row 3000.
  for (TypeLigneListeSelection& l : table.Toutes())
    if (l.Genre == LigneSelectionEleve && l.CleGroupe / PasGroupe == groupe) l.Affiche = !l.Affiche;
}

std::vector<int> RangsDesEleves(const TTableLignesSelection& table, const std::vector<std::uint32_t>& eleves) {
  std::vector<int> rangs;
  // Shown rows head this index, so the position of a shown row in it is also its row in the list.
  const std::vector<const TypeLigneListeSelection*> index = table.Index1();
  for (std::size_t i = 0; i < index.size(); ++i)
    if (index[i]->Affiche && index[i]->Genre == LigneSelectionEleve &&
        std::find(eleves.begin(), eleves.end(), index[i]->Numero) != eleves.end())
      rangs.push_back(static_cast<int>(i));
  return rangs;
}

void ViderCreation(TNetBase* base, TEtatListesEleves& etat) { etat.Creation = TEleve::Vierge(base); }

std::vector<std::uint32_t> ElevesDeNom(TNetBase* base, const std::string& nom) {
  std::vector<std::uint32_t> eleves;
  const std::string cherche = eleve::SansAccent(nom);
  // A text that folds to nothing matches nobody; otherwise it would match every student whose
  // surname is empty.
  if (cherche.empty()) return eleves;
  for (const std::uint32_t e : TousLesEleves(base)) {
    TypeEleve fiche;
    if (TEleve::LireArticle(base, e, fiche) && eleve::SansAccent(LireTexteCourt(&fiche.Nom)) == cherche)
      eleves.push_back(e);
  }
  return eleves;
}

namespace {
std::string SansEspacesAutour(const std::string& t) {
  const auto debut = t.find_first_not_of(" \t");
  // A blank text has to leave here, since substr throws when it starts at npos.
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}
}  // namespace

TSuiteCreation SaisirNomCreation(TNetBase* base, TEtatListesEleves& etat, const std::string& texte,
                                 const TIdentifierEleve& identifier) {
  const std::string nom = SansEspacesAutour(texte);
  const std::vector<std::uint32_t> eleves = ElevesDeNom(base, nom);
  if (!eleves.empty()) {
    // Without an identification callback the default answer is Annulee, so a name that matches
    // existing students clears the row.
    const TReponseIdentification r = identifier ? identifier(eleves) : TReponseIdentification{};
    if (r.Choix == TIdentificationEleve::Annulee) {
      ViderCreation(base, etat);
      return TSuiteCreation::Videe;
    }
    if (r.Choix == TIdentificationEleve::Existant) {
      if (!TEleve::ChangerStatutDelegueSur(base, r.Eleve, true, false, false)) return TSuiteCreation::Refusee;
      ViderCreation(base, etat);
      return TSuiteCreation::Choisie;
    }
  }
  // Reached when nobody matched or when the answer was a new student. A blank text matches nobody
  // and so empties the name.
  EcrireTexteCourt(&etat.Creation.Nom, 25, nom);
  return TSuiteCreation::Continuer;
}

void SaisirPrenomCreation(TEtatListesEleves& etat, const std::string& texte) {
  EcrireTexteCourt(&etat.Creation.Prenom, 25, SansEspacesAutour(texte));
}

TSuiteCreation CreerDelegueCreation(TNetBase* base, TEtatListesEleves& etat, double date) {
  // The date goes into the buffer before the order is tried, so after a refusal the row still
  // shows it.
  etat.Creation.Date = date;
  if (!TEleve::CreerDelegueSurModele(base, etat.Creation, etat.ClasseCreation)) return TSuiteCreation::Refusee;
  ViderCreation(base, etat);
  return TSuiteCreation::Choisie;
}

std::string ValeurCreation(TNetBase* base, const TEtatListesEleves& etat, const std::string& colonne) {
  if (colonne == ColonneClasse) return etat.ClasseCreation == 0 ? std::string() : TAccesClasses::GetNom(base, etat.ClasseCreation);
  if (colonne == ColonneNom) return LireTexteCourt(&etat.Creation.Nom);
  if (colonne == ColonnePrenom) return LireTexteCourt(&etat.Creation.Prenom);
  if (colonne == ColonneDateNaissance) return etat.Creation.Date == 0 ? std::string() : DateCourteDump(etat.Creation.Date);
  return {};
}

}  // namespace brevanor
