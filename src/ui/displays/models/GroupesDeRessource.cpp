/*
 * Works out two linked tables for a selection of resources and a period: the groups those
 * resources lead to, and the components of those groups. Remplir empties everything, turns the
 * display's elements into (genre, number) pairs and runs Calculer, which adds the groups first and
 * then walks them to build the components. Each component row keeps the numbers of the groups that
 * have it, so a new choice in GroupesSelectionnes only filters rows on reading, without a new
 * calculation. The print's list drives the same model directly, choosing one group at a time.
 */
#include "ui/displays/models/GroupesDeRessource.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_GdrPatienter{"AffZOK_GroupesDeRessource_RS_Patienter", "Veuillez patienter ..."};

// With nothing chosen the answer is false for every row, so the components list is empty until a
// group is selected.
bool gdrContientUnDe(const std::set<std::uint32_t>& groupes, const std::set<std::uint32_t>& choisis) {
  return std::any_of(groupes.begin(), groupes.end(), [&](std::uint32_t g) { return choisis.contains(g); });
}

}  // namespace

TInfosAffichageGroupesDeRessource::TInfosAffichageGroupesDeRessource(TNetBase* base)
    : Periode(TPeriode::NumeroAnneeComplete(base)),
      BaseAffichage(base),
      TableGroupes(std::make_unique<TAffichageGroupesDeRessource>()),
      TableComposantes(std::make_unique<TAffichageComposantesDeGroupe>(base)) {
  ViderTables();
}

TInfosAffichageGroupesDeRessource::~TInfosAffichageGroupesDeRessource() {
  Selection.clear();
  GroupesSelectionnes.clear();
}

void TInfosAffichageGroupesDeRessource::ViderTables() {
  TableGroupes->Vider();
  TableComposantes->Vider();
}

void TInfosAffichageGroupesDeRessource::Remplir(const std::vector<std::uint32_t>& elements,
                                                const TConversionElement& conversion, std::uint32_t periode,
                                                const TExecuterAvecPatience& patience) {
  // Calculer only adds to the tables, so what an earlier selection left has to go first, or its
  // groups would stay in the list.
  ViderTables();
  Selection.clear();
  GroupesSelectionnes.clear();
  for (const std::uint32_t element : elements) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    if (conversion && conversion(element, genre, numero)) Selection.insert({genre, numero});
  }
  Periode = periode;
  if (patience)
    patience(TexteRessource(RS_GdrPatienter), [this] { Calculer(); });
  else
    Calculer();
}

// Expects empty tables, as Remplir and a new model provide them. A pair of another genre adds no
// group. The components come last because they are read off the finished groups table.
void TInfosAffichageGroupesDeRessource::Calculer() {
  for (const TPaireRessource& paire : Selection) {
    if (paire.first == GenreProfesseur)
      AjouterGroupesDuProfesseur(paire);
    else if (paire.first == GenreClasse || paire.first == GenrePartieDeClasse)
      AjouterGroupesDeClasseOuPartie(paire);
  }
  ConstruireComposantes();
}

// A period that can't be read gives no groups. The same group may come up through several courses;
// AjouterGroupe then finds the row it already has.
void TInfosAffichageGroupesDeRessource::AjouterGroupesDuProfesseur(const TPaireRessource& paire) {
  TNetBase* base = BaseAffichage;
  TypePeriode periode;
  if (!TPeriode::LireArticle(base, Periode, periode)) return;
  const TypeDomaineHebdomadaire semaines = periode.DomainePeriode;
  // The calendars of the period's relations, the relation without calendar (0) included.
  const std::vector<std::uint32_t> calendriers = CalendriersDePeriode(base, Periode);
  for (const std::uint32_t relation :
       TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenreProfesseur, paire.second, semaines)) {
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
    TypeCours c;
    if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursPere ||
        std::find(calendriers.begin(), calendriers.end(), c.Calendrier) == calendriers.end())
      continue;
    // The weeks are applied a second time here: a group tied to the course only outside the period
    // isn't listed, even if the teacher has the course within it.
    for (const std::uint32_t r :
         TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines))
      AjouterGroupe(TRelationCoursRessource::GetNumeroRessource(base, r), paire);
  }
}

// A class also collects the groups of its parts, and all are recorded under the class's own pair,
// never the part's. With the class in group 5 and its parts in 5 and 8, the list becomes 5, 8.
void TInfosAffichageGroupesDeRessource::AjouterGroupesDeClasseOuPartie(const TPaireRessource& paire) {
  TNetBase* base = BaseAffichage;
  std::vector<std::uint32_t> groupes = TAccesGroupes::GroupesDeComposante(base, paire.first, paire.second);
  if (paire.first == GenreClasse)
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, paire.second))
      for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, GenrePartieDeClasse, partie))
        if (std::find(groupes.begin(), groupes.end(), g) == groupes.end()) groupes.push_back(g);
  for (const std::uint32_t g : groupes) AjouterGroupe(g, paire);
}

// Ressources ends up holding each selected resource that led to the group. The name must be filled
// in before the search, because IndexNoms is searched with this record. The variable numero is the
// record's number in the table, not the group's.
void TInfosAffichageGroupesDeRessource::AjouterGroupe(std::uint32_t groupe, const TPaireRessource& paire) {
  TypeAffichageGroupeDeRessource g;
  g.Numero = groupe;
  g.Nom = TAccesGroupes::GetNom(BaseAffichage, groupe);
  MatiereDuGroupe(groupe, g.CodeMatiere, g.LibelleMatiere);
  std::uint32_t numero = 0;
  if (TableGroupes->IndexNoms->Chercher(g, numero)) {
    TypeAffichageGroupeDeRessource existant;
    (void)TableGroupes->Lire(numero, existant);
    existant.Ressources.insert(paire);
    (void)TableGroupes->Modifier(numero, existant);
    return;
  }
  g.Ressources.insert(paire);
  (void)TableGroupes->Ajouter(g, numero);  // the name was not there: the unique index accepts it
}

// Gives a subject only when every class part has GenerationAutomatique 1 and the same
// ValeurGeneration; components of other genres are ignored. Values 12 and 12 give subject 12; with
// 12 and 15 the second part ends the loop and both strings stay empty, as they do for a group
// without class parts.
void TInfosAffichageGroupesDeRessource::MatiereDuGroupe(std::uint32_t groupe, std::string& code,
                                                        std::string& libelle) const {
  TNetBase* base = BaseAffichage;
  code.clear();
  libelle.clear();
  bool trouvee = false, commune = true;
  std::uint32_t matiere = 0;
  for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe)) {
    if (c.first != GenrePartieDeClasse) continue;
    TypePartieDeClasse partie;
    const bool lue = TAccesPartiesDeClasse::LireArticle(base, c.second, partie);
    if (lue && partie.GenerationAutomatique == 1 && (!trouvee || partie.ValeurGeneration == matiere)) {
      trouvee = true;
      matiere = partie.ValeurGeneration;
      continue;
    }
    commune = false;
    break;
  }
  if (!trouvee || !commune) return;
  code = TMatiere::GetCode(base, matiere);
  libelle = TMatiere::LibelleDe(base, matiere);
}

// Gives one row per component however many groups share it: a part in groups 5 and 8 is added at
// the first group and found again at the second, leaving both numbers in Groupes.
void TInfosAffichageGroupesDeRessource::ConstruireComposantes() {
  TNetBase* base = BaseAffichage;
  TCurseurIndex<TypeAffichageGroupeDeRessource> curseur;
  curseur.Ouvrir(*TableGroupes->IndexNoms, *TableGroupes);
  TypeAffichageGroupeDeRessource groupe;
  while (curseur.Suivant(groupe)) {
    for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe.Numero)) {
      TypeAffichageComposantesDeGroupe k;
      InitialiserComposante(k);
      k.Genre = c.first;
      k.Numero = c.second;
      std::uint32_t numero = 0;
      if (TableComposantes->IndexRessources->Chercher(k, numero)) {
        TypeAffichageComposantesDeGroupe existante;
        (void)TableComposantes->Lire(numero, existante);
        existante.Groupes.insert(groupe.Numero);
        (void)TableComposantes->Modifier(numero, existante);
        continue;
      }
      k.Groupes.insert(groupe.Numero);
      (void)TableComposantes->Ajouter(k, numero);
    }
  }
}

// Adds to the choice rather than replacing it. The rank is turned into the group's number at once
// because component rows are matched by number; a rank outside the list changes nothing.
void TInfosAffichageGroupesDeRessource::SelectionnerGroupeDeRang(std::uint32_t rang) {
  TypeAffichageGroupeDeRessource g;
  if (GroupeDeRang(rang, g)) GroupesSelectionnes.insert(g.Numero);
}

bool TInfosAffichageGroupesDeRessource::GroupeDeRang(std::uint32_t rang, TypeAffichageGroupeDeRessource& groupe) const {
  const std::uint32_t numero = TableGroupes->IndexNoms->NumeroALaPosition(rang);
  if (numero == 0) {
    groupe.Vider();
    return false;
  }
  return TableGroupes->Lire(numero, groupe);
}

std::uint32_t TInfosAffichageGroupesDeRessource::NombreGroupes() const { return TableGroupes->Nombre(); }

// Finds and counts in one walk. The first matching row makes compte 1, so rank 0 never stops the
// walk and nombre receives the full count; when a row is returned, nombre is left untouched. With
// rows for groups {5}, {8} and {5, 8} and 8 chosen, rank 1 is the second row, rank 2 the third,
// and the count is 2. Each call starts again from the top of the index.
const TypeAffichageComposantesDeGroupe* TInfosAffichageGroupesDeRessource::ComposanteChoisie(
    std::uint32_t rang, std::uint32_t* nombre) const {
  std::uint32_t compte = 0;
  const auto& index = *TableComposantes->IndexNoms;
  for (std::uint32_t p = 1; p <= index.Nombre(); ++p) {
    const TypeAffichageComposantesDeGroupe* k = TableComposantes->Article(index.NumeroALaPosition(p));
    if (k == nullptr || !gdrContientUnDe(k->Groupes, GroupesSelectionnes)) continue;
    if (++compte == rang) return k;
  }
  if (nombre != nullptr) *nombre = compte;
  return nullptr;
}

bool TInfosAffichageGroupesDeRessource::ComposanteDeRang(std::uint32_t rang,
                                                         TypeAffichageComposantesDeGroupe& composante) const {
  // Rank 0 is the counting request of ComposanteChoisie, so it is answered here without a walk.
  const TypeAffichageComposantesDeGroupe* k = rang == 0 ? nullptr : ComposanteChoisie(rang, nullptr);
  if (k == nullptr) {
    composante.Initialiser();
    return false;
  }
  composante = *k;
  return true;
}

std::uint32_t TInfosAffichageGroupesDeRessource::NombreComposantes() const {
  std::uint32_t nombre = 0;
  (void)ComposanteChoisie(0, &nombre);
  return nombre;
}

// Compares what AjouterGroupe gathered with Selection: with two teachers selected, a group reached
// through only one of them gives false.
bool TInfosAffichageGroupesDeRessource::GroupeCommunALaSelection(std::uint32_t rang) const {
  TypeAffichageGroupeDeRessource g;
  return GroupeDeRang(rang, g) && g.RessourcesEgales(Selection);
}

bool TInfosAffichageGroupesDeRessource::ComposanteEstLaSelection(std::uint32_t rang) const {
  const TypeAffichageComposantesDeGroupe* k = rang == 0 ? nullptr : ComposanteChoisie(rang, nullptr);
  return k != nullptr && k->DesigneSelection(BaseAffichage, Selection);
}

// ---- Row colours

TColor CouleurInchangee(TColor couleur, const TJeuxCouleurs&, bool) { return couleur; }
TColor CouleurSelonJeu(TColor couleur, const TJeuxCouleurs& jeu, bool drapeau) { return drapeau ? couleur : jeu.Legere; }

// The row's record isn't used: the flag alone decides between the two colours.
TColor CouleurFondLigneGroupe(const TypeAffichageGroupeDeRessource&, TColor couleur, const TJeuxCouleurs& jeu,
                              bool selectionne) {
  return CouleurSelonJeu(couleur, jeu, selectionne);
}
TColor CouleurFondLigneComposante(const TypeAffichageComposantesDeGroupe&, TColor couleur, const TJeuxCouleurs& jeu,
                                  bool selectionne) {
  return CouleurSelonJeu(couleur, jeu, selectionne);
}
TColor CouleurTexteLigneGroupe(const TypeAffichageGroupeDeRessource&, TColor couleur, const TJeuxCouleurs& jeu,
                               bool selectionne) {
  return CouleurInchangee(couleur, jeu, selectionne);
}
TColor CouleurTexteLigneComposante(const TypeAffichageComposantesDeGroupe&, TColor couleur, const TJeuxCouleurs& jeu,
                                   bool selectionne) {
  return CouleurInchangee(couleur, jeu, selectionne);
}

// ---- The print's list source

TListeGroupeDeRessource::TListeGroupeDeRessource(TNetBase* base, std::uint8_t mode, std::uint32_t periode,
                                                 const TPaireRessource& ressource)
    : Infos(base) {
  // Remplir isn't needed, as the resource is already a pair and a new model has empty tables. The
  // selection and period must be in place before Calculer, and the groups before Premier chooses
  // one.
  Infos.SetMode(mode);
  Infos.Selection = {ressource};
  Infos.Periode = periode;
  Infos.Calculer();
  Premier();
}

// Faits counts the groups done and ranks start at 1, hence the + 1. Past the last group nothing is
// chosen, which leaves the components list empty too.
void TListeGroupeDeRessource::Choisir() {
  Infos.ViderGroupesSelectionnes();
  Infos.SelectionnerGroupeDeRang(Faits + 1);
}

void TListeGroupeDeRessource::Premier() {
  Faits = 0;
  Choisir();
}

// With two groups, Faits goes 0, 1, 2: the first call returns true, the second moves past the end
// and returns false, and later calls change nothing.
bool TListeGroupeDeRessource::Suivant() {
  if (Fini()) return false;
  ++Faits;
  Choisir();
  return !Fini();
}

bool TListeGroupeDeRessource::Fini() const {
  TypeAffichageGroupeDeRessource g;
  return !Infos.GroupeDeRang(Faits + 1, g);
}

std::string TListeGroupeDeRessource::Nom() const {
  TypeAffichageGroupeDeRessource g;
  (void)Infos.GroupeDeRang(Faits + 1, g);
  return g.Nom;
}

}  // namespace brevanor
