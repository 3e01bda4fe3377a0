/*
 * Fills, sorts and reads a list whose rows are groups and, under them, their components: classes
 * or class parts. A row is identified by an element, one number joining a group number and a
 * relation number, the relation being 0 for the group's own row. RemplirListeGroupes settles the
 * flags before it starts the fill, because TGenreListeGroupes reads them to pick the rows. A cell
 * is read by turning the element into a TLigneValeurGroupe, then calling the function that the
 * column table holds for that kind of row. Copie and ContenuNettoye are set just around one call
 * and cleared after it.
 */
#include "ui/resources/models/ListeGroupes.h"

#include <algorithm>
#include <set>

#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Contrats.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Texte.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

constexpr std::int32_t lgIndexNom = 3;
constexpr std::int32_t lgIndexRelations = 3;  // group, genre, component
constexpr std::int32_t lgMax = CleVideClasse;
constexpr const char* lgRetrait = "      ";

// Tables without an open cursor are skipped here and in lgDepiler by the same test, so pushes and
// pops stay paired as long as the cursor is not opened or closed between the two.
void lgEmpiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}
void lgDepiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}
std::uint32_t lgRang(TNetGenre* t, std::uint32_t n) {
  if (t == nullptr || t->Curseur() == nullptr || n == 0) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), n, lgIndexNom);
}
// Collects the whole index before returning, with the table's position put back, so callers can
// read or move the same table while they go through the result. Positions count from 1, and those
// that give no article are left out.
std::vector<std::uint32_t> lgDansIndex(TNetGenre* t, std::int32_t index) {
  std::vector<std::uint32_t> r;
  if (t == nullptr || t->Curseur() == nullptr) return r;
  t->EmpilerPosition();
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= n; ++p)
    if (const std::uint32_t a = TypeQo::ArticleALaPosition(t->Curseur(), p, index); a != 0) r.push_back(a);
  t->DepilerPosition();
  return r;
}

// The relation of an element that still belongs to its group; false otherwise.
bool lgRelation(TNetBase* base, std::uint32_t element, TypeRelationGroupeComposante& r) {
  // An element may outlive its relation, or the relation number may now belong to another group;
  // comparing r.Groupe with the element's group catches the second case. On false, r must not be
  // used.
  const std::uint32_t relation = RelationDElement(element);
  return relation != 0 && TRelationGroupeComposante::Lire(base, relation, r) && r.Groupe == GroupeDElement(element) &&
         (r.GenreComposante == GenreClasse || r.GenreComposante == GenrePartieDeClasse);
}

// Cle is the number the list sorts on, grise becomes NonModifiable, and vide is what the search
// for the next blank cell looks at. A cell can show an empty text without being marked blank.
TValeurCelluleGroupe lgValeur(std::string texte, std::int32_t cle, std::uint16_t alignement, bool grise, bool vide) {
  TValeurCelluleGroupe v;
  v.Texte = std::move(texte);
  v.Cle = cle;
  v.Alignement = alignement;
  v.NonModifiable = grise;
  v.Vide = vide;
  return v;
}
std::string lgTiretOuNombre(std::uint32_t n) { return n == 0 ? "-" : std::to_string(n); }
// A zero count takes lgMax instead of 0, which keeps it apart from the real counts: 25 gives key
// 25, while 0, shown as a dash, gives lgMax.
std::int32_t lgCleNombre(std::uint32_t n) { return n == 0 ? lgMax : static_cast<std::int32_t>(n); }
// Every non-empty text shares key 0, so this key only separates filled cells from empty ones; the
// order among filled cells has to come from the sort text.
std::int32_t lgCleTexte(const std::string& t) { return t.empty() ? lgMax : 0; }

TypeGroupe lgGroupe(const TLigneValeurGroupe& l) {
  // The read result is ignored because ValeurColonneLigneGroupe checks that the group exists
  // before it calls a column function.
  TypeGroupe g;
  (void)TAccesGroupes::LireArticle(l.Base, l.Groupe, g);
  return g;
}
std::string lgNiveau(const TLigneValeurGroupe& l, std::uint32_t niveau) { return l.Servir().LibelleNiveau(niveau); }
bool lgContratVide(TNetBase* base, std::uint32_t contrat) {
  // Two values mean no contract: 0, and the base's own empty contract record.
  return contrat == 0 || contrat == TContrat::NumeroVide(base);
}

// ---- Group rows
TValeurCelluleGroupe lgGroupeNom(const TLigneValeurGroupe& l) {
  const bool grise = l.LectureSeule || l.Servir().EstAffichageCourant("GEP", "GROUPE", "LISTE");
  return lgValeur(TAccesGroupes::GetNom(l.Base, l.Groupe), 0, AlignementGauche, grise, false);
}
TValeurCelluleGroupe lgGroupeEff(const TLigneValeurGroupe& l) {
  const std::uint32_t n = lgGroupe(l).Effectif;
  return lgValeur(lgTiretOuNombre(n), lgCleNombre(n), AlignementDroite, l.LectureSeule, n == 0);
}
TValeurCelluleGroupe lgGroupeEffCalcule(const TLigneValeurGroupe& l) {
  // Unlike the entered count, a computed count of 0 is shown as "0" and not as a dash, yet it
  // still sorts with lgMax. The cell is never marked blank.
  const std::uint32_t n = EffectifCalcule(l.Base, GenreRessourceGroupe, l.Groupe);
  return lgValeur(std::to_string(n), lgCleNombre(n), AlignementDroite, true, false);
}
TValeurCelluleGroupe lgGroupeNiv(const TLigneValeurGroupe& l) {
  const std::string libelle = lgNiveau(l, lgGroupe(l).Niveau);
  // The complement reverses the order, so higher levels get smaller keys: a leading number of 6
  // gives -7 and 3 gives -4. A level without a label gets 0, above the -1 that a leading 0 would
  // give.
  const std::int32_t cle = libelle.empty() ? 0 : ~EntierEnTete(libelle);
  return lgValeur(libelle, cle, AlignementGauche, l.LectureSeule, libelle.empty());
}
TValeurCelluleGroupe lgGroupeOcc(const TLigneValeurGroupe& l) {
  return lgValeur(l.Servir().TexteOccupation(GenreRessourceGroupe, l.Groupe),
                  l.Servir().OccupationSecondes(GenreRessourceGroupe, l.Groupe), AlignementDroite, true, false);
}
TValeurCelluleGroupe lgGroupeCalendrier(const TLigneValeurGroupe& l) {
  const std::string nom = TCalendrier::GetNom(l.Base, TCalendrier::DeRessource(l.Base, GenreRessourceGroupe, l.Groupe));
  return lgValeur(nom, lgCleTexte(nom), AlignementGauche, true, false);
}
TValeurCelluleGroupe lgGroupeGEP(const TLigneValeurGroupe& l) {
  const TypeGroupe g = lgGroupe(l);
  const std::string nom = LireTexteCourt(&g.NomGroupeGEP);
  return lgValeur(nom, lgCleTexte(nom), AlignementGauche, l.LectureSeule, nom.empty());
}
TValeurCelluleGroupe lgGroupeContrat(const TLigneValeurGroupe& l) {
  const std::uint32_t contrat = lgGroupe(l).Contrat;
  std::string texte;
  // A group with components but no real contract shows a warning label in place of a name. That
  // text makes the cell non-empty, so the search for blank cells passes over it. With no
  // components, contract 0 leaves the cell blank, while the empty contract record shows its own
  // name.
  if (TRelationGroupeComposante::NombreComposantesGroupe(l.Base, l.Groupe) != 0 && lgContratVide(l.Base, contrat))
    texte = TraduireOuCle("WinAffGroupeContratIncorrect");
  else if (contrat != 0)
    texte = TContrat::GetNom(l.Base, contrat);
  const bool grise = l.LectureSeule || !l.Servir().ContratChoisissable(l.Groupe);
  return lgValeur(texte, lgCleTexte(texte), AlignementGauche, grise, texte.empty());
}
TValeurCelluleGroupe lgPublication(const TLigneValeurGroupe& l, std::uint8_t genre, std::uint32_t numero, bool grise) {
  // The mark is carried by the key alone, 0 when marked and 1 when not, and the text stays empty;
  // marked rows therefore have the smaller key.
  return lgValeur({}, l.Servir().MarqueePourImpression(genre, numero) ? 0 : 1, AlignementCentre, grise, false);
}
TValeurCelluleGroupe lgGroupePublication(const TLigneValeurGroupe& l) {
  return lgPublication(l, GenreRessourceGroupe, l.Groupe, l.LectureSeule);
}

// ---- Class components (greyed but the GEP and publication columns)
TValeurCelluleGroupe lgClasseNom(const TLigneValeurGroupe& l) {
  // The indent is part of the text itself, which is why TexteBulleCelluleGroupe has to strip it
  // again. Component cells mostly pass key 0, since ValeurTri reads the key from the group's cell
  // and not from theirs.
  return lgValeur(lgRetrait + TAccesClasses::GetNom(l.Base, l.Classe), 0, AlignementGauche, true, false);
}
TValeurCelluleGroupe lgClasseEff(const TLigneValeurGroupe& l) {
  return lgValeur(lgTiretOuNombre(TAccesClasses::GetEffectif(l.Base, l.Classe)), 0, AlignementDroite, true, false);
}
TValeurCelluleGroupe lgComposanteEffSaisi(const TLigneValeurGroupe&) {
  return lgValeur({}, 0, AlignementDroite, true, false);
}
TValeurCelluleGroupe lgClasseEffCalcule(const TLigneValeurGroupe& l) {
  return lgValeur(std::to_string(EffectifRessourceNumero(l.Base, GenreClasse, l.Classe)), 0, AlignementDroite, true,
                  false);
}
TValeurCelluleGroupe lgClasseNiv(const TLigneValeurGroupe& l) {
  return lgValeur(lgNiveau(l, TAccesClasses::GetNiveau(l.Base, l.Classe)), 0, AlignementGauche, true, false);
}
TValeurCelluleGroupe lgClasseOcc(const TLigneValeurGroupe& l) {
  return lgValeur(l.Servir().TexteOccupation(GenreClasse, l.Classe), 0, AlignementDroite, true, false);
}
TValeurCelluleGroupe lgClasseCalendrier(const TLigneValeurGroupe& l) {
  TypeClasse c;
  const std::string nom = TAccesClasses::LireArticle(l.Base, l.Classe, c) ? TCalendrier::GetNom(l.Base, c.Calendrier) : "";
  return lgValeur(nom, 0, AlignementGauche, true, false);
}
TValeurCelluleGroupe lgClasseGEP(const TLigneValeurGroupe& l) {
  TypeClasse c;
  const std::string nom = TAccesClasses::LireArticle(l.Base, l.Classe, c) ? LireTexteCourt(&c.NomDivisionGEP) : "";
  return lgValeur(nom, lgCleTexte(nom), AlignementGauche, false, nom.empty());
}
TValeurCelluleGroupe lgClassePublication(const TLigneValeurGroupe& l) {
  return lgPublication(l, GenreClasse, l.Classe, false);
}

// ---- Class-part components
TValeurCelluleGroupe lgPartieNom(const TLigneValeurGroupe& l) {
  return lgValeur(lgRetrait + TAccesPartiesDeClasse::GetNomFormate(l.Base, l.Partie, l.Servir().FormatNomPartie()), 0,
                  AlignementGauche, true, false);
}
TValeurCelluleGroupe lgPartieEff(const TLigneValeurGroupe& l) {
  return lgValeur(lgTiretOuNombre(TAccesPartiesDeClasse::GetEffectif(l.Base, l.Partie)), 0, AlignementDroite, true,
                  false);
}
TValeurCelluleGroupe lgPartieEffCalcule(const TLigneValeurGroupe& l) {
  return lgValeur(std::to_string(EffectifRessourceNumero(l.Base, GenrePartieDeClasse, l.Partie)), 0, AlignementDroite,
                  true, false);
}
TValeurCelluleGroupe lgPartieVide(const TLigneValeurGroupe&) { return lgValeur({}, 0, AlignementGauche, true, false); }
TValeurCelluleGroupe lgPartieOcc(const TLigneValeurGroupe& l) {
  return lgValeur(l.Servir().TexteOccupation(GenrePartieDeClasse, l.Partie), 0, AlignementDroite, true, false);
}
TValeurCelluleGroupe lgPartieGEP(const TLigneValeurGroupe& l) {
  std::uint32_t effectif = 0;
  std::string nom;
  // When the service has no division for the part, the cell is blank and takes lgMax. Otherwise
  // the text is the indent, the count followed by a space unless it is 0, the translated label and
  // the name.
  if (!l.Servir().DivisionGEPPartie(l.Partie, effectif, nom)) return lgValeur({}, lgMax, AlignementGauche, false, true);
  std::string texte = lgRetrait;
  if (effectif != 0) texte += std::to_string(effectif) + " ";
  texte += TraduireOuCle("FicGepelevesDe") + nom;
  return lgValeur(texte, 0, AlignementGauche, false, false);
}
TValeurCelluleGroupe lgPartiePublication(const TLigneValeurGroupe& l) {
  return lgPublication(l, GenrePartieDeClasse, l.Partie, false);
}

// Whether a row's text key sorts before the typed text (cut as the search cuts it).
bool lgTexteAvant(const TTexteCourt<LongueurTexteTri>& cle, std::string_view texte) {
  TTexteCourt<LongueurTexteTri> tape;
  // The typed text is cut to the same length as the stored sort texts; without that, a long entry
  // would compare as greater than a row whose key is its own truncated form.
  EcrireTexteCourt(&tape, LongueurTexteTri, platform::PremiersCaracteres(texte, LongueurTexteTri));
  return ComparerTexteCourt(&cle, &tape, sizeof tape) < 0;
}

}  // namespace

// Indexed by column number, with entry 0 left empty because columns start at 1.
// NumeroColonneGroupe returns positions in ColonnesGroupes that are used here unchanged, so both
// tables must keep the same order. The three functions of an entry serve a group, a class
// component and a part component; a null one gives an empty, non-modifiable cell, as for
// contracts, which components do not have.
const std::array<TDescriptionColonneGroupe, NombreColonnesGroupes> DescriptionsColonnesGroupes{{
    {},
    {&lgGroupeNom, &lgClasseNom, &lgPartieNom},
    {&lgGroupeEff, &lgClasseEff, &lgPartieEff},
    {&lgGroupeEff, &lgComposanteEffSaisi, &lgComposanteEffSaisi},
    {&lgGroupeEffCalcule, &lgClasseEffCalcule, &lgPartieEffCalcule},
    {&lgGroupeNiv, &lgClasseNiv, &lgPartieVide},
    {&lgGroupeOcc, &lgClasseOcc, &lgPartieOcc},
    {&lgGroupeCalendrier, &lgClasseCalendrier, &lgPartieVide},
    {&lgGroupeGEP, &lgClasseGEP, &lgPartieGEP},
    {&lgGroupeContrat, nullptr, nullptr},
    {&lgGroupePublication, &lgClassePublication, &lgPartiePublication},
}};

IServicesListeGroupes& TLigneValeurGroupe::Servir() const {
  // One shared default instance answers when no services were given, so callers can use the result
  // without testing for null.
  static IServicesListeGroupes aucun;
  return Services != nullptr ? *Services : aucun;
}

TValeurCelluleGroupe ValeurColonneLigneGroupe(const TLigneValeurGroupe& ligne, std::int32_t colonne) {
  TValeurCelluleGroupe aucune;
  aucune.NonModifiable = true;
  // This also takes in the -1 that NumeroColonneGroupe gives for an unknown identifier.
  if (colonne < 1 || static_cast<std::size_t>(colonne) >= NombreColonnesGroupes) return aucune;
  const TDescriptionColonneGroupe& d = DescriptionsColonnesGroupes[static_cast<std::size_t>(colonne)];
  switch (ligne.Genre) {
    case LigneGroupe:
      // Existence is checked at each read, as a listed record may have been deleted since the
      // fill; its cells then turn empty instead of being read from a missing article. The other
      // two kinds do the same with their own table.
      if (d.Groupe == nullptr || !TAccesGroupes::Existe(ligne.Base, ligne.Groupe)) return aucune;
      return d.Groupe(ligne);
    case LigneComposanteClasse:
      if (d.Classe == nullptr || !TAccesClasses::Existe(ligne.Base, ligne.Classe)) return aucune;
      return d.Classe(ligne);
    default:
      if (d.Partie == nullptr || !TAccesPartiesDeClasse::Existe(ligne.Base, ligne.Partie)) return aucune;
      return d.Partie(ligne);
  }
}

// ---- The kind

IServicesListeGroupes& TGenreListeGroupes::Servir() const {
  static IServicesListeGroupes aucun;
  return Services != nullptr ? *Services : aucun;
}

void TGenreListeGroupes::PourChaqueSelectionne(const TVisite& visite) {
  for (std::uint32_t e : Servir().Selectionnes()) visite(e);
}
void TGenreListeGroupes::PourChaqueMarque(const TVisite& visite) {
  for (std::uint32_t e : Servir().Marques()) visite(e);
}
void TGenreListeGroupes::PourChaqueParNom(const TVisite& visite) {
  // The visitor receives elements and not bare group numbers, and the index has been read to its
  // end before the first visit, so a visitor may move the groups table.
  for (std::uint32_t g : lgDansIndex(TAccesGroupes::Table(Base), lgIndexNom)) visite(ElementGroupe(g));
}

bool TGenreListeGroupes::Existe(std::uint32_t element) {
  // A component exists only while both its group and its relation do; a group row needs the group
  // alone.
  if (!TAccesGroupes::Existe(Base, GroupeDElement(element))) return false;
  TypeRelationGroupeComposante r;
  return RelationDElement(element) == 0 || lgRelation(Base, element, r);
}

bool TGenreListeGroupes::EstExtrait(std::uint32_t element) {
  TypeGroupe g;
  return TAccesGroupes::LireArticle(Base, GroupeDElement(element), g) && g.EstExtrait != 0;
}

bool TGenreListeGroupes::EstSpeciale(std::uint32_t element) {
  return GroupeDElement(element) == TAccesGroupes::NumeroVide(Base);
}

// Ranks the rows of one group: 0 for the group itself, the name rank for a class, and the name
// rank shifted by 16 bits for a part. A class of rank 5 gives 5 and a part of rank 2 gives 131072,
// so parts come after classes while class ranks stay below 65536.
std::uint32_t TGenreListeGroupes::RangNom(std::uint32_t element) {
  TypeRelationGroupeComposante r;
  if (!lgRelation(Base, element, r)) return 0;
  if (r.GenreComposante == GenreClasse) return lgRang(TAccesClasses::Table(Base), r.Composante);
  const std::uint32_t rang = TAccesPartiesDeClasse::PositionDansIndex(Base, r.Composante, lgIndexNom);
  // Capping at 0xFFFF before the shift keeps a large rank from losing its high bits; parts beyond
  // that rank share one key.
  return std::min<std::uint32_t>(rang, 0xFFFF) << 16;
}

bool TGenreListeGroupes::Positionner(std::uint32_t element) {
  // Recorded before any check, since ValeurTri and TexteTri take no element and work from Courant.
  Courant = element;
  TNetGenre* groupes = TAccesGroupes::Table(Base);
  const std::uint32_t groupe = GroupeDElement(element);
  if (groupes == nullptr || !groupes->AllerA(groupe)) return false;
  if (RelationDElement(element) == 0) return true;
  // During a clean-up, a component is refused once its group's row is no longer in the content,
  // even if its relation still exists; otherwise it could stay listed without its parent.
  if (ContenuNettoye != nullptr && !ContenuNettoye->Contient(ElementGroupe(groupe))) return false;
  TypeRelationGroupeComposante r;
  if (!lgRelation(Base, element, r)) return false;
  TNetGenre* relations = TRelationGroupeComposante::Table(Base);
  if (relations == nullptr || !relations->AllerA(RelationDElement(element))) return false;
  // For a component, three tables end up positioned: groups, relations, and either classes or
  // parts according to its kind.
  TNetGenre* t = r.GenreComposante == GenreClasse ? TAccesClasses::Table(Base) : TAccesPartiesDeClasse::Table(Base);
  return t != nullptr && t->AllerA(r.Composante);
}

// Saves the position of the four tables that Positionner may move. Each call needs its
// Deverrouiller, which pops them in the reverse order.
void TGenreListeGroupes::Verrouiller() {
  lgEmpiler(TAccesGroupes::Table(Base));
  lgEmpiler(TRelationGroupeComposante::Table(Base));
  lgEmpiler(TAccesClasses::Table(Base));
  lgEmpiler(TAccesPartiesDeClasse::Table(Base));
}
void TGenreListeGroupes::Deverrouiller() {
  lgDepiler(TAccesPartiesDeClasse::Table(Base));
  lgDepiler(TAccesClasses::Table(Base));
  lgDepiler(TRelationGroupeComposante::Table(Base));
  lgDepiler(TAccesGroupes::Table(Base));
}

TLigneValeurGroupe TGenreListeGroupes::LigneValeur(std::uint32_t element) const {
  TLigneValeurGroupe l;
  l.Base = Base;
  l.Services = Services;
  l.LectureSeule = LectureSeule;
  l.Groupe = GroupeDElement(element);
  l.Relation = RelationDElement(element);
  TypeRelationGroupeComposante r;
  // A group row, or a component whose relation no longer holds, leaves here with Genre at its
  // default and neither Classe nor Partie filled. Relation keeps the number taken from the element
  // in both cases.
  if (!lgRelation(Base, element, r)) return l;
  if (r.GenreComposante == GenreClasse) {
    l.Genre = LigneComposanteClasse;
    l.Classe = r.Composante;
  } else {
    l.Genre = LigneComposantePartie;
    l.Partie = r.Composante;
    // The part's class is filled too because DansPeriode takes a part's calendar from its class.
    l.Classe = TAccesPartiesDeClasse::GetClasse(Base, r.Composante);
  }
  return l;
}

bool TGenreListeGroupes::DansPeriode(std::uint32_t element) const {
  // Unless marking is requested, every row counts as in the period, so callers can test without
  // looking at the flags first.
  if ((Drapeaux & RG_MarquerHorsPeriode) == 0) return true;
  const TLigneValeurGroupe l = LigneValeur(element);
  std::uint32_t calendrier = 0;
  if (l.Genre == LigneGroupe) {
    calendrier = TCalendrier::DeRessource(Base, GenreRessourceGroupe, l.Groupe);
  } else {
    TypeClasse c;
    if (TAccesClasses::LireArticle(Base, l.Classe, c)) calendrier = c.Calendrier;
  }
  return Servir().CalendrierDansPeriode(calendrier);
}

// The key is read from the group's row even when Courant is a component. All rows of a group thus
// share one key and can stay together, whatever the column.
std::int32_t TGenreListeGroupes::ValeurTri(std::uint8_t colonne) {
  const std::uint32_t groupe = GroupeDElement(Courant);
  if (colonne == ColonneRangGroupe) return static_cast<std::int32_t>(lgRang(TAccesGroupes::Table(Base), groupe));
  return ValeurColonneLigneGroupe(LigneValeur(ElementGroupe(groupe)), colonne).Cle;
}

std::string TGenreListeGroupes::TexteTri(std::uint8_t colonne) {
  // Rank is a purely numeric criterion and has no text to compare.
  if (colonne == ColonneRangGroupe) return {};
  return platform::PremiersCaracteres(
      ValeurColonneLigneGroupe(LigneValeur(ElementGroupe(GroupeDElement(Courant))), colonne).Texte, LongueurTexteTri);
}

bool TGenreListeGroupes::RemplirLignes(TContenuListe& contenu) {
  // When copying, the source's rows are taken as already built: no flag, period or duplicate test
  // is applied again.
  if (Copie != nullptr) {
    for (std::uint32_t e : Copie->RessourcesEnStockage())
      if (const TypeLigneListe* l = Copie->LigneDeRessource(e); l != nullptr) (void)contenu.AjouterLigneConstruite(*l);
    return true;
  }
  std::vector<std::uint32_t> lignes;
  std::set<std::uint32_t> presentes;
  const auto retenir = [&](std::uint32_t e) {
    // The set refuses duplicates while the vector keeps the order of first arrival. Two selected
    // components of one group therefore bring in the group's row once.
    if (presentes.insert(e).second) lignes.push_back(e);
  };
  std::vector<std::uint32_t> ensemble;
  const bool parEnsemble = (Drapeaux & (RG_Selection | RG_Marques)) != 0;
  if (parEnsemble) {
    ensemble = (Drapeaux & RG_Selection) ? Servir().Selectionnes() : Servir().Marques();
    for (std::uint32_t e : ensemble) {
      const std::uint32_t groupe = GroupeDElement(e);
      if (groupe == 0 || !TAccesGroupes::Existe(Base, groupe)) continue;
      // The group is added before its component so that the component has a parent row; a
      // component whose relation is gone leaves just its group.
      retenir(ElementGroupe(groupe));
      TypeRelationGroupeComposante r;
      if (lgRelation(Base, e, r)) retenir(e);
    }
  } else {
    const std::uint32_t vide = TAccesGroupes::NumeroVide(Base);
    const std::uint32_t etablissement = (Drapeaux & RG_EtablissementCourant) ? Servir().EtablissementCourant() : 0;
    for (std::uint32_t g : lgDansIndex(TAccesGroupes::Table(Base), lgIndexNom)) {
      if ((Drapeaux & RG_Extraits) && !EstExtrait(g)) continue;
      if ((Drapeaux & RG_SaufVide) && g == vide) continue;
      if (Drapeaux & RG_EtablissementCourant) {
        bool toutes = true;
        const std::uint32_t nombre = TRelationGroupeComposante::ParcourirClassesDuGroupe(Base, g, [&](std::uint32_t c) {
          if (TAccesClasses::GetEtablissement(Base, c) != etablissement) toutes = false;
          return 0u;
        });
        (void)nombre;
        // A group without classes would pass the test above, as no class contradicts it, so it is
        // excluded explicitly. One class of another establishment is enough to drop the group.
        if (!toutes || TRelationGroupeComposante::NombreClassesDuGroupe(Base, g) == 0) continue;
      }
      retenir(ElementGroupe(g));
    }
  }
  if (Drapeaux & RG_Composantes)
    for (std::uint32_t n : lgDansIndex(TRelationGroupeComposante::Table(Base), lgIndexRelations)) {
      TypeRelationGroupeComposante r;
      // An element joins both numbers in 32 bits, so a group or relation number above 0xFFFF
      // cannot be represented and is skipped.
      if (!TRelationGroupeComposante::Lire(Base, n, r) || r.Groupe > 0xFFFF || n > 0xFFFF) continue;
      // Components are added just for groups already retained, which is why this pass comes after
      // the choice of groups.
      if (presentes.count(ElementGroupe(r.Groupe)) != 0 && lgRelation(Base, ElementGroupe(r.Groupe, n), r))
        retenir(ElementGroupe(r.Groupe, n));
    }
  // Without keys asked, a source set keeps its own elements only.
  const bool horsEnsemble = (DrapeauxDonnes & RG_Cles) == 0 && parEnsemble;
  // Removing the flag here also makes ChangerCritereTriGroupes store a new criterion without
  // sorting this content again.
  if (horsEnsemble) Drapeaux &= static_cast<std::uint16_t>(~RG_Cles);
  // The binary search below needs a sorted range; this is a local vector, and lignes keeps its own
  // order.
  std::sort(ensemble.begin(), ensemble.end());
  for (std::uint32_t e : lignes) {
    if (horsEnsemble && !std::binary_search(ensemble.begin(), ensemble.end(), e)) continue;
    // The test is made row by row, so a group can be left out while one of its components stays,
    // when the class's calendar falls in the period and the group's does not.
    if ((Drapeaux & RG_SansHorsPeriode) && !DansPeriode(e)) continue;
    TypeLigneListe l;
    l.Numero = e;
    l.Nouveau = contenu.LignesAjoutees;
    l.GenreLigne = LigneValeur(e).Genre;
    // A group row is its own parent, at depth 0; its components point to it from depth 1.
    l.Parent = ElementGroupe(GroupeDElement(e));
    l.Profondeur = l.GenreLigne == LigneGroupe ? 0 : 1;
    (void)contenu.AjouterLigneConstruite(l);
  }
  return true;
}

// ---- Contents

void RemplirListeGroupes(TContenuListeGroupes& contenu, std::uint8_t critere, std::uint16_t drapeaux, bool lectureSeule) {
  TGenreListeGroupes& g = contenu.Genre;
  g.LectureSeule = lectureSeule;
  // The request is kept as given, because the working flags below no longer show whether the
  // caller asked for RG_Cles.
  g.DrapeauxDonnes = drapeaux;
  std::uint16_t d = drapeaux | RG_Cles;
  // DansPeriode accepts everything without the marking flag, so leaving out rows requires it as
  // well.
  if (d & RG_SansHorsPeriode) d |= RG_MarquerHorsPeriode;
  // The sources exclude one another in the order selection, marks, all but the empty group,
  // extracts. A request for RG_Selection with RG_SaufVide keeps RG_Selection alone, and a request
  // with none of the four lists extracts.
  if (d & RG_Selection) d &= static_cast<std::uint16_t>(~(RG_Marques | RG_SaufVide | RG_Extraits));
  else if (d & RG_Marques) d &= static_cast<std::uint16_t>(~(RG_SaufVide | RG_Extraits));
  else if (d & RG_SaufVide) d &= static_cast<std::uint16_t>(~RG_Extraits);
  else d |= RG_Extraits;
  if ((d & RG_ComposantesSiDeployee) && g.Deployee) d |= RG_Composantes;
  // Placed after the implication above so that both period flags go when the period is the whole
  // year.
  if (g.Servir().PeriodeAnneeEntiere()) d &= static_cast<std::uint16_t>(~(RG_MarquerHorsPeriode | RG_SansHorsPeriode));
  g.Drapeaux = d;
  contenu.Contenu.Remplir(critere, ColonneRangGroupe, lectureSeule ? ListeLectureSeule : 0);
}

void ViderListeGroupes(TContenuListeGroupes& contenu) { contenu.Contenu.Vider(); }

void CopierContenuGroupes(const TContenuListeGroupes& source, TContenuListeGroupes& destination) {
  TGenreListeGroupes& g = destination.Genre;
  g.Drapeaux = source.Genre.Drapeaux;
  g.DrapeauxDonnes = source.Genre.DrapeauxDonnes;
  g.LectureSeule = source.Genre.LectureSeule;
  g.Deployee = source.Genre.Deployee;
  // An unfilled source empties the destination but still passes on its sort criterion, for a later
  // fill.
  if (!source.Contenu.Existe()) {
    destination.Contenu.Vider();
    destination.Contenu.CritereTri = source.Contenu.CritereTri;
    return;
  }
  // Copie turns the next fill into a copy. It must be cleared right after, or later fills would go
  // on reading the source, which may no longer exist.
  g.Copie = &source.Contenu;
  destination.Contenu.Remplir(source.Contenu.CritereTri, ColonneRangGroupe, source.Contenu.Sources);
  g.Copie = nullptr;
  // The copied rows keep their Nouveau value from the source, so the counter it came from has to
  // follow.
  destination.Contenu.LignesAjoutees = source.Contenu.LignesAjoutees;
}

void ChangerCritereTriGroupes(TContenuListeGroupes& contenu, std::uint8_t critere) {
  // A content that does not exist, or that was filled without RG_Cles, just remembers the
  // criterion.
  if (contenu.Contenu.Existe() && (contenu.Genre.Drapeaux & RG_Cles)) contenu.Contenu.SetCriteresTri(critere, ColonneRangGroupe);
  else contenu.Contenu.CritereTri = critere;
}

void TContexteListeGroupes::ChangerCritereTriGroupes(std::uint8_t critere) {
  // The qualified name is required: inside the method, the member of the same name hides the free
  // function.
  brevanor::ChangerCritereTriGroupes(ContenuListeGroupes, critere);
  Reglages.ReTriGroupesAFaire = 0;
}

void NettoyerContenuGroupes(TContenuListeGroupes& contenu) {
  // Makes Positionner also refuse components whose group row has left the content; cleared
  // afterwards so that ordinary positioning does not depend on the content.
  contenu.Genre.ContenuNettoye = &contenu.Contenu;
  contenu.Contenu.RetirerDisparus();
  contenu.Genre.ContenuNettoye = nullptr;
}

void MarquerNouvellesLignesGroupes(TContenuListeGroupes& contenu) { contenu.Contenu.MarquerLignesAjoutees(); }

bool AllerALigneGroupe(TContenuListeGroupes& contenu, std::uint32_t position) {
  return contenu.Contenu.PositionnerALaPosition(position);
}

std::uint32_t ElementALaPositionGroupes(const TContenuListeGroupes& contenu, std::uint32_t position) {
  return contenu.Contenu.RessourceALaPosition(position);
}

TValeurCelluleGroupe ValeurColonneLigneGroupesAPosition(const TContenuListeGroupes& contenu, std::uint32_t position,
                                                       std::int32_t colonne) {
  const std::uint32_t e = contenu.Contenu.RessourceALaPosition(position);
  if (e == 0) {
    TValeurCelluleGroupe v;
    v.Vide = true;
    return v;
  }
  return ValeurColonneLigneGroupe(contenu.Genre.LigneValeur(e), colonne);
}

std::int32_t NumeroColonneGroupe(std::string_view identifiant) {
  // Starts at 1 because entry 0 stands for no column, so its identifier can never match.
  for (std::size_t i = 1; i < ColonnesGroupes.size(); ++i)
    if (identifiant == ColonnesGroupes[i]) return static_cast<std::int32_t>(i);
  return -1;
}

// ---- The list events

std::uint32_t PositionTexteListeGroupes(const TContenuListeGroupes& contenu, std::string_view texte) {
  const std::uint32_t n = contenu.Contenu.NombreLignes();
  std::uint32_t p = contenu.Contenu.RechercherTexte(texte);
  const TypeLigneListe* l = contenu.Contenu.LigneALaPosition(p);
  // The row found may sort before the typed text, meaning that nothing reaches it; the answer is
  // then the last row.
  if (l == nullptr || lgTexteAvant(l->TexteTri, texte)) return n;
  // Among the rows of that text key, those in the period come first (a group's components
  // carry its key; their class's calendar may take part in the period when the group's does
  // not).
  if (!contenu.Genre.DansPeriode(l->Numero))
    for (std::uint32_t q = 1; q <= n; ++q) {
      const TypeLigneListe* m = contenu.Contenu.LigneALaPosition(q);
      if (m != nullptr && ComparerTexteCourt(&m->TexteTri, &l->TexteTri, sizeof m->TexteTri) == 0 &&
          contenu.Genre.DansPeriode(m->Numero)) {
        l = m;
        p = q;
        break;
      }
    }
  if (!contenu.Genre.DansPeriode(l->Numero)) return n;
  if (RelationDElement(l->Numero) == 0) return p;
  // A component carries its group's text key, so the search can stop on one; the group's row is
  // preferred, and the component's own position serves when the group is not listed.
  const std::uint32_t q = contenu.Contenu.PositionDeRessource(ElementGroupe(GroupeDElement(l->Numero)));
  return q != 0 ? q : p;
}

std::string TexteSelectionListeGroupes(const TContenuListeGroupes& contenu, std::uint32_t elementCourant) {
  const std::vector<std::uint32_t> s = contenu.Genre.Servir().Selectionnes();
  if (s.empty()) return {};
  if (s.size() > 1) return TraduireOuCle("WinAffGroupeSelection");
  // The service's selection decides only between none, one and several; the name itself comes from
  // elementCourant, which the caller must keep in step with the selection.
  const TLigneValeurGroupe l = contenu.Genre.LigneValeur(elementCourant);
  TNetBase* base = contenu.Genre.GetBase();
  switch (l.Genre) {
    case LigneComposanteClasse: return TAccesClasses::GetNom(base, l.Classe);
    case LigneComposantePartie: return TAccesPartiesDeClasse::GetNomFormate(base, l.Partie, 0);
    default: return TAccesGroupes::GetNom(base, l.Groupe);
  }
}

std::string TexteBulleCelluleGroupe(const TContenuListeGroupes& contenu, std::string_view identifiant,
                                    std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneGroupe(identifiant);
  const std::uint32_t e = contenu.Contenu.RessourceALaPosition(position);
  if (colonne < 0 || e == 0) return {};
  std::string texte = ValeurColonneLigneGroupe(contenu.Genre.LigneValeur(e), colonne).Texte;
  // Takes off the indent of component names. A text made only of blanks has no first other
  // character, and the minimum then erases it whole.
  if (colonne == ColGroupeNom) texte.erase(0, std::min(texte.size(), texte.find_first_not_of(' ')));
  return texte;
}

std::int32_t EcartProchaineCelluleVideGroupes(const TContenuListeGroupes& contenu, std::string_view identifiant,
                                              std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneGroupe(identifiant);
  const TypeLigneListe* depart = contenu.Contenu.LigneALaPosition(position);
  if (colonne < 0 || depart == nullptr) return 0;
  const std::uint8_t genre = depart->GenreLigne;
  const std::uint32_t n = contenu.Contenu.NombreLignes();
  for (std::uint32_t p = position + 1; p <= n; ++p) {
    const TypeLigneListe* l = contenu.Contenu.LigneALaPosition(p);
    if (l == nullptr || l->GenreLigne != genre || !contenu.Genre.DansPeriode(l->Numero)) continue;
    if (ValeurColonneLigneGroupe(contenu.Genre.LigneValeur(l->Numero), colonne).Vide)
      return static_cast<std::int32_t>(p - position);
  }
  // No wrap to the top: from row 4 of 10, a blank cell of the same kind at row 7 gives 3, and none
  // gives 7, which leads to row 11, just past the end. An unknown column or start row gives 0.
  return static_cast<std::int32_t>(n + 1 - position);
}

// ---- The list-window operations

std::vector<std::uint32_t> ElementsSelectionnesGroupes(const TContenuListeGroupes& contenu,
                                                       std::span<const std::uint32_t> positions, bool multiSelection) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t p : positions) {
    if (const std::uint32_t e = contenu.Contenu.RessourceALaPosition(p); e != 0) r.push_back(e);
    // In single selection only the first position counts, even when it holds no element.
    if (!multiSelection) break;
  }
  // The result is ordered by element number and not by place in the list, with repeated positions
  // merged.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<std::uint32_t> PositionsElementsGroupes(const TContenuListeGroupes& contenu,
                                                    std::span<const std::uint32_t> elements) {
  std::vector<std::uint32_t> r;
  // Positions follow the order of the elements given; those not listed or out of the period are
  // dropped, so the result can be shorter than the input.
  for (std::uint32_t e : elements)
    if (const std::uint32_t p = contenu.Contenu.PositionDeRessource(e); p != 0 && contenu.Genre.DansPeriode(e))
      r.push_back(p);
  return r;
}

bool RessourceDeLigneGroupe(TContenuListeGroupes& contenu, std::uint32_t element, std::uint32_t& numero1,
                            std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2) {
  // Cleared first, so a refusal leaves zeros in all four outputs. On success the tables have been
  // moved to the row, and a group row gives the group in both pairs.
  numero1 = numero2 = 0;
  genre1 = genre2 = 0;
  if (!contenu.Contenu.Contient(element) || !contenu.Genre.Positionner(element)) return false;
  const TLigneValeurGroupe l = contenu.Genre.LigneValeur(element);
  numero1 = l.Groupe;
  genre1 = GenreRessourceGroupe;
  switch (l.Genre) {
    case LigneComposanteClasse: numero2 = l.Classe, genre2 = GenreClasse; break;
    case LigneComposantePartie: numero2 = l.Partie, genre2 = GenrePartieDeClasse; break;
    default: numero2 = l.Groupe, genre2 = GenreRessourceGroupe; break;
  }
  return true;
}

TComptesListeGroupes CompteursGroupes(const TContenuListeGroupes& contenu, std::uint32_t selectionnees) {
  TComptesListeGroupes c;
  const std::uint32_t n = TAccesGroupes::NombreArticles(contenu.Genre.GetBase());
  // The total leaves one article out of the count: 12 articles give 11. The test avoids the
  // unsigned wrap that an empty table would cause.
  c.Total = n > 0 ? n - 1 : 0;
  c.Listees = static_cast<std::uint32_t>(GroupesAffiches(contenu).size());
  c.Selectionnees = selectionnees;
  return c;
}

std::vector<std::uint32_t> GroupesAffiches(const TContenuListeGroupes& contenu) {
  std::vector<std::uint32_t> r;
  // Components are skipped, and the order is that of storage, which need not be the displayed one.
  for (std::uint32_t e : contenu.Contenu.RessourcesEnStockage())
    if (RelationDElement(e) == 0) r.push_back(GroupeDElement(e));
  return r;
}

std::vector<std::uint32_t> TousLesGroupes(const TContenuListeGroupes& contenu) {
  // Fills a separate content, so the rows, flags and sort of the list passed in are untouched.
  // RG_SaufVide also prevents the default restriction to extracts.
  TContenuListeGroupes prive(contenu.Genre.GetBase(), contenu.Genre.GetServices());
  RemplirListeGroupes(prive, ColonneTriNomGroupes, RG_SaufVide, contenu.Genre.LectureSeule);
  return GroupesAffiches(prive);
}

// ---- The conversions

bool ElementDeRessourceGroupes(TNetBase* base, std::uint32_t numero, std::uint8_t genre, std::uint32_t secondNumero,
                               std::uint8_t secondGenre, std::uint32_t& element) {
  element = 0;
  if (genre != GenreRessourceGroupe || numero == 0 || numero > 0xFFFF) return false;
  // A group row is written as the same pair twice: number 12 with second number 12 gives element
  // 12. The group's existence is not checked here, whereas RessourceDElementGroupes does check it
  // in the other direction.
  if (secondGenre == GenreRessourceGroupe && secondNumero == numero) {
    element = numero;
    return true;
  }
  if (secondGenre != GenreClasse && secondGenre != GenrePartieDeClasse) return false;
  const std::uint32_t relation = TRelationGroupeComposante::Numero(base, numero, secondGenre, secondNumero);
  // The relation must fit in its 16-bit share of the element; otherwise element stays 0, as for a
  // component that is not in the group.
  if (relation == 0 || relation > 0xFFFF) return false;
  element = ElementGroupe(numero, relation);
  return true;
}

bool RessourceDElementGroupes(TNetBase* base, std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                              std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  numero = secondNumero = 0;
  genre = secondGenre = 0;
  const std::uint32_t groupe = GroupeDElement(element);
  if (RelationDElement(element) != 0) {
    TypeRelationGroupeComposante r;
    // A relation that no longer holds gives false with all outputs at 0, and never falls back on
    // the group alone.
    if (!lgRelation(base, element, r)) return false;
    numero = groupe;
    genre = GenreRessourceGroupe;
    secondNumero = r.Composante;
    secondGenre = r.GenreComposante;
    return true;
  }
  if (!TAccesGroupes::Existe(base, groupe)) return false;
  numero = secondNumero = groupe;
  genre = secondGenre = GenreRessourceGroupe;
  return true;
}

}  // namespace brevanor
