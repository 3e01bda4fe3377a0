/*
 * Edits what a course shows in a printed grid, through a tree of options whose nodes are known by
 * tag. One constant table links each tag to its parent, its label and the renderer value it edits,
 * and filling, applying and memorising all go through it. Values go from renderer to tree in
 * RemplirArbre and come back in RelacherArbre or AppliquerArbre, while three memories hold
 * snapshots of them. Initialiser comes first, then RemplirArbre; the options, renderer and tree
 * are held by address and must outlive their use here.
 */
#include "print/timetables/models/CadreContenuGrille.h"

#include "kernel/Traduire.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {

namespace {

// What a tag's node edits of the renderer: a shown flag, or one member of a rendering set.
enum class TGenreValeurContenu : std::uint8_t { Element, Matiere, Professeur, ClasseGroupePartie };

// Valeur decides which of the last two fields counts: Element is read only for a shown flag and is
// null in the other rows; Membre is the bit number within a rendering set and is unused for a
// shown flag.
struct TTagContenuGrille {
  int Parent;  // -1 for a top node
  int Genre;   // the node kind of the option tree
  const char* Cle;
  int Position;  // the place in the content order of a top node, -1 for the others
  TGenreValeurContenu Valeur;
  TElementRenduCours TRenduCoursZOK::*Element;
  std::uint8_t Membre;
};

// A row's index is its tag. Parent, the special cases in Libelle and the lists in RemplirArbre all
// use these numbers, so inserting or moving a row means changing them too. Parents stand before
// their children: 7 hangs from 6, 6 from 5, 5 from 3.
constexpr TTagContenuGrille tagsContenu[NombreTagsContenuGrille] = {
    {-1, gnCase, "FicImpressionEmploi_RS_Matiere", ContenuMatiere, TGenreValeurContenu::Element, &TRenduCoursZOK::Matiere, 0},
    {0, gnAuMoinsUne, "FicImpressionEmploi_RS_Code", -1, TGenreValeurContenu::Matiere, nullptr, impAffCode},
    {0, gnAuMoinsUne, "FicImpressionEmploi_RS_Libelle", -1, TGenreValeurContenu::Matiere, nullptr, impAffLibelle},
    {-1, gnCase, "FicImpressionEmploi_RS_Professeur", ContenuProfesseurs, TGenreValeurContenu::Element,
     &TRenduCoursZOK::Professeur, 0},
    {3, gnRadio, "FicImpressionEmploi_RS_Abreviation", -1, TGenreValeurContenu::Professeur, nullptr, impAffProfAbrev},
    {3, gnRadio, "FicImpressionEmploi_RS_Nom", -1, TGenreValeurContenu::Professeur, nullptr, impAffProfNom},
    {5, gnCase, "FicImpressionEmploi_RS_Prenom", -1, TGenreValeurContenu::Professeur, nullptr, impAffProfPrenom},
    {6, gnCase, "FicImpressionEmploi_RS_QueInitiale", -1, TGenreValeurContenu::Professeur, nullptr, impAffProfQueInitiale},
    {5, gnCase, "FicImpressionEmploi_RS_Civilite", -1, TGenreValeurContenu::Professeur, nullptr, impAffProfCivilite},
    {-1, gnCase, "FicImpressionEmploi_RS_ClasseGroupePartie", ContenuClassesGroupesParties, TGenreValeurContenu::Element,
     &TRenduCoursZOK::ClasseGroupePartie, 0},
    {9, gnCase, "FicImpressionEmploi_RS_NomCompletPartie", -1, TGenreValeurContenu::ClasseGroupePartie, nullptr,
     impAffNomCompletPartie},
    {9, gnCase, "FicImpressionEmploi_RS_UniquementNomPartie", -1, TGenreValeurContenu::ClasseGroupePartie, nullptr,
     impAffUniquementNomPartie},
    {-1, gnCase, "FicImpressionEmploi_RS_Salle", ContenuSalles, TGenreValeurContenu::Element, &TRenduCoursZOK::Salle, 0},
    {-1, gnCase, "FicImpressionEmploi_RS_Site", ContenuSites, TGenreValeurContenu::Element, &TRenduCoursZOK::Site, 0},
    {-1, gnCase, "FicImpressionEmploi_RS_Ponderation", ContenuPonderation, TGenreValeurContenu::Element,
     &TRenduCoursZOK::Ponderation, 0},
    {-1, gnCase, "FicImpressionEmploi_RS_Alternance", ContenuAlternance, TGenreValeurContenu::Element,
     &TRenduCoursZOK::Alternance, 0},
    {-1, gnCase, "FicImpressionEmploi_RS_LibDuCours", ContenuLibelleCours, TGenreValeurContenu::Element,
     &TRenduCoursZOK::LibelleCours, 0},
    {-1, gnCase, "FicImpressionEmploi_RS_AutresClasses", ContenuAutresClassesGroupes, TGenreValeurContenu::Element,
     &TRenduCoursZOK::AutresClassesGroupes, 0},
};

bool tagContenuValide(int tag) { return tag >= 0 && tag < NombreTagsContenuGrille; }

std::string traduitContenu(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

TCadreContenuGrille::TCadreContenuGrille() : Ordres(NombreEltsContenuCours) {}

void TCadreContenuGrille::Initialiser(TOptionsImprimableGrilleZOK& options, TRenduCoursZOK& rendu,
                                      std::uint8_t drapeaux, std::function<void()> surChangement) {
  // The flags are stored before the labels are built, because Libelle chooses some keys from them.
  RenduCours = &rendu, Drapeaux = drapeaux, SurChangement = std::move(surChangement);
  SetOptions(options);
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag) Libelles[static_cast<std::size_t>(tag)] = Libelle(tag);
  if ((Drapeaux & ContenuAvecMemoires) != 0) Memoires = {};
}

// Can be called alone to change options: the renderer, the tree and the memories stay as they are.
void TCadreContenuGrille::SetOptions(TOptionsImprimableGrilleZOK& options) {
  OptionsGrille = &options;
  LegendeActive = (options.RenduGrille->Disponibilites & (MarquePriorite1 | MarquePriorite2)) != 0;
}

std::string TCadreContenuGrille::Libelle(int tag) const {
  if (!tagContenuValide(tag)) return {};
  std::string_view cle = tagsContenu[tag].Cle;
  if (tag == 3 && (Drapeaux & ContenuProfesseursGrille) != 0) cle = "FicImpressionEmploi_RS_AutresProfs";
  if (tag == 12 && (Drapeaux & ContenuSallesGrille) != 0) cle = "FicImpressionEmploi_RS_AutresSalles";
  // Tag 9 changes its label on class or student grids, unless ContenuAffichageCours is set, which
  // keeps the table's key.
  if (tag == 9 && (Drapeaux & ContenuAffichageCours) == 0 && (Drapeaux & (ContenuClassesGrille | ContenuElevesGrille)) != 0)
    cle = "FicImpressionEmploi_RS_GroupePartie";
  return traduitContenu(cle);
}

// ---- Marks

bool TCadreContenuGrille::Marque(std::uint8_t bit) const {
  return OptionsGrille != nullptr && (OptionsGrille->RenduGrille->Disponibilites & bit) != 0;
}

void TCadreContenuGrille::CocherMarque(std::uint8_t bit, bool v) {
  if (OptionsGrille == nullptr) return;
  std::uint8_t& d = OptionsGrille->RenduGrille->Disponibilites;
  // Only the given bit changes: with marks 5, clearing bit 4 leaves 1. The cast is needed because
  // the operators work on int.
  d = static_cast<std::uint8_t>(v ? d | bit : d & ~bit);
  // Same rule as in SetOptions: the legend is active while at least one priority mark is set. The
  // legend's own tick is not altered when the marks go.
  LegendeActive = (d & (MarquePriorite1 | MarquePriorite2)) != 0;
}

bool TCadreContenuGrille::Legende() const { return OptionsGrille != nullptr && OptionsGrille->LegendePriorite; }

void TCadreContenuGrille::CocherLegende(bool v) {
  if (OptionsGrille != nullptr) OptionsGrille->LegendePriorite = v;
}

// ---- The renderer

bool TCadreContenuGrille::ValeurRendu(int tag) const {
  // Gives the tag's own value, without regard to its parents: a child can read true under a parent
  // that is off.
  if (RenduCours == nullptr || !tagContenuValide(tag)) return false;
  const TTagContenuGrille& t = tagsContenu[tag];
  switch (t.Valeur) {
    case TGenreValeurContenu::Element: return (RenduCours->*t.Element).Actif;
    case TGenreValeurContenu::Matiere: return (RenduCours->RenduMatiere & BitImp(t.Membre)) != 0;
    case TGenreValeurContenu::Professeur: return (RenduCours->RenduProf & BitImp(t.Membre)) != 0;
    case TGenreValeurContenu::ClasseGroupePartie: return (RenduCours->RenduClasseGroupePartie & BitImp(t.Membre)) != 0;
  }
  return false;
}

void TCadreContenuGrille::AppliquerNoeud(int tag, bool valeur) {
  if (RenduCours == nullptr || !tagContenuValide(tag)) return;
  const TTagContenuGrille& t = tagsContenu[tag];
  switch (t.Valeur) {
    case TGenreValeurContenu::Element: (RenduCours->*t.Element).Actif = valeur; break;
    // The sets are read bit by bit but written through the renderer's setters; writing the bits
    // here would bypass them.
    case TGenreValeurContenu::Matiere: RenduCours->SetElementRenduMatiere(t.Membre, valeur); break;
    case TGenreValeurContenu::Professeur: RenduCours->SetElementRenduProf(t.Membre, valeur); break;
    case TGenreValeurContenu::ClasseGroupePartie: RenduCours->SetElementRenduClasseGroupePartie(t.Membre, valeur); break;
  }
}

// ---- The tree

bool TCadreContenuGrille::PresentDansArbre(int tag) const {
  return Arbre != nullptr && Arbre->Noeuds().ParIdentifiant(tag) != nullptr;
}

void TCadreContenuGrille::RemplirArbre(IArbreContenuGrille& arbre) {
  Arbre = &arbre;
  // Emptied before the renderer is tested, so a frame without renderer shows no nodes from an
  // earlier filling.
  arbre.Vider();
  if (RenduCours == nullptr) return;
  const TOrdresNodeTreeControlZOK& ordre = RenduCours->OrdreContenu;
  // The tree reorders this copy, not the renderer's order, which changes only in RelacherArbre. It
  // has to be a member because the top nodes are given its address.
  Ordres = TOrdresNodeTreeControl(ordre.Nombre());
  for (int i = 0; i < ordre.Nombre(); ++i) Ordres.SetOrdre(i, ordre.GetOrdre(i));
  std::array<TNoeudOptions*, NombreTagsContenuGrille> noeuds{};
  const auto ajouter = [&](int tag) {
    const TTagContenuGrille& t = tagsContenu[tag];
    // The parent must already have been added: otherwise its entry is still null and the child is
    // handed over without a parent.
    TNoeudOptions* parent = t.Parent < 0 ? nullptr : noeuds[static_cast<std::size_t>(t.Parent)];
    Libelles[static_cast<std::size_t>(tag)] = Libelle(tag);
    noeuds[static_cast<std::size_t>(tag)] =
        arbre.AjouterNoeud(parent, t.Genre, t.Parent < 0, t.Position, t.Position < 0 ? nullptr : &Ordres, tag,
                           Libelles[static_cast<std::size_t>(tag)], false);
  };
  // The order of adding differs from the tags' order: under 5, node 8 goes in before 6, and under
  // 9, node 11 goes in before 10.
  for (int tag : {0, 1, 2, 3, 4, 5, 8, 6, 7, 9}) ajouter(tag);
  if ((Drapeaux & (ContenuClassesGrille | ContenuElevesGrille | ContenuGroupesGrille)) != 0) ajouter(11);
  ajouter(10);
  ajouter(12);
  // With a single site the node is left out, and its value in the renderer is then untouched by
  // the tree.
  if (NombreSites > 1) ajouter(13);
  if ((Drapeaux & ContenuClassesGrille) != 0) ajouter(17);
  for (int tag : {14, 15, 16}) ajouter(tag);
  // The ticks from the renderer, each node's parent first.
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag)
    if (noeuds[static_cast<std::size_t>(tag)] != nullptr && ValeurRendu(tag)) arbre.Cocher(tag, true);
  if (SurChangement) SurChangement();
  // Comes after the ticks are set, so that the snapshot matches the renderer and not a tree still
  // unticked.
  if ((Drapeaux & ContenuAvecMemoires) != 0) Memoriser(IndiceMemoire());
}

void TCadreContenuGrille::Memoriser(int indice) {
  if (Arbre == nullptr || indice < 0 || indice > 2) return;
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag) {
    if (!PresentDansArbre(tag)) continue;
    const bool coche = Arbre->Noeuds().EstCoche(tag);
    // Two values for each tag: the tick itself, and the tick only if the node is also active. Tags
    // without a node keep what the memory held.
    Memoires[static_cast<std::size_t>(indice)][static_cast<std::size_t>(tag)] = {coche,
                                                                                coche && Arbre->Noeuds().EstActif(tag)};
  }
}

void TCadreContenuGrille::RelacherArbre(bool surNoeud) {
  // The order goes back only if both lists have the same length, which also guards against
  // indexing past the shorter one.
  if (RenduCours != nullptr && Ordres.Nombre() == RenduCours->OrdreContenu.Nombre())
    for (int i = 0; i < Ordres.Nombre(); ++i) RenduCours->OrdreContenu.SetOrdre(i, Ordres.GetOrdre(i));
  if (surNoeud) {
    // Takes the raw ticks, so a choice ticked under an inactive branch is kept in the renderer and
    // comes back with it.
    AppliquerArbre(false);
    if ((Drapeaux & ContenuAvecMemoires) != 0) Memoriser(IndiceMemoire());
  }
  if (SurChangement) SurChangement();
}

// A tag without a node (a site with one site, the other classes of other grids) keeps the
// renderer's value.
void TCadreContenuGrille::AppliquerArbre(bool effectifSeulement) {
  if (Arbre == nullptr) return;
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag) {
    if (!PresentDansArbre(tag)) continue;
    const bool coche = Arbre->Noeuds().EstCoche(tag);
    // A node ticked but inactive is written as true when `effectifSeulement` is false, and as
    // false when it is true.
    AppliquerNoeud(tag, effectifSeulement ? coche && Arbre->Noeuds().EstActif(tag) : coche);
  }
}

// ---- Memories

int TCadreContenuGrille::IndiceMemoire() const {
  // Rooms are tested first, so they win if both flags are set; grids of neither kind share memory
  // 0.
  if ((Drapeaux & ContenuSallesGrille) != 0) return 2;
  return (Drapeaux & ContenuClassesGrille) != 0 ? 1 : 0;
}

void TCadreContenuGrille::MemoriserRendu() {
  TMemoire& m = Memoires[static_cast<std::size_t>(IndiceMemoire())];
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag) {
    const bool c = ValeurRendu(tag);
    bool effectif = true;
    // With no tree to ask, the effective value is found by climbing the parents. If 7 and 6 are on
    // but 5 is off, tag 7 is stored as {true, false}.
    for (int p = tagsContenu[tag].Parent; p >= 0; p = tagsContenu[p].Parent) effectif = effectif && ValeurRendu(p);
    m[static_cast<std::size_t>(tag)] = {c, c && effectif};
  }
}

// `quel` 0 restores the ticks and any other value the effective ones. Only the renderer is
// written, so the tree has to be refilled to show the result. A memory not filled since
// Initialiser reset it holds false throughout, and restoring it turns every tag off.
void TCadreContenuGrille::RestaurerMemoire(int indice, int quel) {
  if (indice < 0 || indice > 2) return;
  const TMemoire& m = Memoires[static_cast<std::size_t>(indice)];
  for (int tag = 0; tag < NombreTagsContenuGrille; ++tag)
    AppliquerNoeud(tag, quel == 0 ? m[static_cast<std::size_t>(tag)].first : m[static_cast<std::size_t>(tag)].second);
}

}  // namespace brevanor
