/*
 * Fills, sorts and queries the rows of the class lists, where a row is a class, a class part or a
 * level packed into one 32-bit element. RemplirListeClasses settles the flags in the list kind
 * (TGenreListeClasses) before the fill, because RemplirLignes reads them to choose the source, the
 * filters and the extra rows. The sort keys are read from Courant, so Positionner has to run
 * before ValeurTri and TexteTri. The free functions work on the filled contents and return to the
 * base, or to the services for the selection, the period and the refreshes. The adjusted flags
 * stay after the fill and steer later re-sorts, cleaning and period tests.
 */
#include "ui/resources/models/ListeClasses.h"

#include <algorithm>
#include <set>

#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/ColonnesListes.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Ranks and listings by name go through this same index, so the rank lcRang gives agrees with the
// order lcParNom returns.
constexpr std::int32_t lcIndexNom = 3;

// Tests the same condition as lcDepiler, so a table with no open cursor is skipped on both sides
// and pushes and pops stay paired.
void lcEmpiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}
void lcDepiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}
// Ranks start at 1; 0 stands for no table, no open cursor or no number.
std::uint32_t lcRang(TNetGenre* t, std::uint32_t n) {
  if (t == nullptr || t->Curseur() == nullptr || n == 0) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), n, lcIndexNom);
}
// The numbers of a table in its name index.
std::vector<std::uint32_t> lcParNom(TNetGenre* t) {
  std::vector<std::uint32_t> r;
  if (t == nullptr || t->Curseur() == nullptr) return r;
  // The walk is bracketed by a push and a pop so that the caller finds its current record again.
  t->EmpilerPosition();
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= n; ++p)
    if (const std::uint32_t a = TypeQo::ArticleALaPosition(t->Curseur(), p, lcIndexNom); a != 0) r.push_back(a);
  t->DepilerPosition();
  return r;
}

// Whether a row's text key sorts before the typed text (cut as the search cuts it).
bool lcTexteAvant(const TTexteCourt<LongueurTexteTri>& cle, const std::string& texte) {
  // The typed text gets the same length limit as the stored key; otherwise a text longer than a
  // key could never compare equal to the row it was cut from.
  TTexteCourt<LongueurTexteTri> tape;
  EcrireTexteCourt(&tape, LongueurTexteTri, platform::PremiersCaracteres(texte, LongueurTexteTri));
  return ComparerTexteCourt(&cle, &tape, sizeof tape) < 0;
}

}  // namespace

IServicesListeClasses& TGenreListeClasses::Servir() const {
  // One default services object is shared by the lists built without services, so callers of
  // Servir need no null test.
  static IServicesListeClasses aucun;
  return Services != nullptr ? *Services : aucun;
}

void TGenreListeClasses::PourChaqueSelectionne(const TVisite& visite) {
  for (std::uint32_t e : Servir().Selectionnes()) visite(e);
}
void TGenreListeClasses::PourChaqueMarque(const TVisite& visite) {
  for (std::uint32_t e : Servir().Marques()) visite(e);
}
// Gives class elements only, in name order; parts and levels are not visited.
void TGenreListeClasses::PourChaqueParNom(const TVisite& visite) {
  for (std::uint32_t c : lcParNom(TAccesClasses::Table(Base))) visite(ElementClasse(c));
}

// Class and part are checked separately here; whether the part still belongs to that class is
// tested by Positionner.
bool TGenreListeClasses::Existe(std::uint32_t element) {
  if (EstElementNiveau(element)) return true;
  const std::uint32_t partie = PartieDElement(element);
  if (!TAccesClasses::Existe(Base, ClasseDElement(element))) return false;
  return partie == 0 || TAccesPartiesDeClasse::Existe(Base, partie);
}

// A part answers with the mark of its class, since the mark is read from the class record.
bool TGenreListeClasses::EstExtrait(std::uint32_t element) {
  TypeClasse c;
  return TAccesClasses::LireArticle(Base, ClasseDElement(element), c) && c.EstExtraite != 0;
}

bool TGenreListeClasses::EstSpeciale(std::uint32_t element) {
  return ClasseDElement(element) == TAccesClasses::NumeroVide(Base);
}

// Packs two ranks into one number so that parts order by partition first: partition rank 2 and
// part rank 5 give 2 * 65536 + 5 = 131077. A class gets 0 and so comes before its own parts.
std::uint32_t TGenreListeClasses::RangNom(std::uint32_t element) {
  if (EstElementNiveau(element)) return 1;
  const std::uint32_t partie = PartieDElement(element);
  if (partie == 0) return 0;
  const std::uint32_t partition = lcRang(TPartition::Table(Base), TAccesPartiesDeClasse::GetPartition(Base, partie));
  const std::uint32_t rang = lcRang(TAccesPartiesDeClasse::Table(Base), partie);
  // Each rank is capped at 65535; a larger part rank would spill into the partition half and break
  // the order.
  return (std::min<std::uint32_t>(partition, 0xFFFF) << 16) | std::min<std::uint32_t>(rang, 0xFFFF);
}

bool TGenreListeClasses::Positionner(std::uint32_t element) {
  // Set before the tests, so Courant holds this element even when the answer is false.
  Courant = element;
  if (EstElementNiveau(element)) return true;
  TNetGenre* classes = TAccesClasses::Table(Base);
  const std::uint32_t classe = ClasseDElement(element), partie = PartieDElement(element);
  if (classes == nullptr || classe == 0 || !classes->AllerA(classe)) return false;
  if (partie == 0) return true;
  // While NettoyerContenuClasses runs, a part whose class row is not listed is reported as absent,
  // which gets its row removed.
  if (ContenuNettoye != nullptr && !ContenuNettoye->Contient(ElementClasse(classe))) return false;
  TNetGenre* parties = TAccesPartiesDeClasse::Table(Base);
  // The element carries both numbers, so a part that now belongs to another class no longer
  // matches its row and is refused.
  return parties != nullptr && parties->AllerA(partie) && TAccesPartiesDeClasse::GetClasse(Base, partie) == classe;
}

void TGenreListeClasses::Verrouiller() {
  lcEmpiler(TAccesClasses::Table(Base));
  lcEmpiler(TAccesPartiesDeClasse::Table(Base));
}
// Pops in the reverse order of Verrouiller; each call must answer exactly one earlier call of it.
void TGenreListeClasses::Deverrouiller() {
  lcDepiler(TAccesPartiesDeClasse::Table(Base));
  lcDepiler(TAccesClasses::Table(Base));
}

// Unpacks the element: 0x0005000C is part 5 of class 12, and 0x0003FFFF is level 3. For a level,
// Classe and Partie keep their defaults, because the high half is then the level and not a part.
TLigneValeurClasse TGenreListeClasses::LigneValeur(std::uint32_t element) const {
  TLigneValeurClasse l;
  l.Base = Base;
  l.Services = Services;
  l.Drapeaux = Drapeaux;
  if (EstElementNiveau(element)) {
    l.Genre = LigneNiveau;
    l.Niveau = PartieDElement(element);
    return l;
  }
  l.Classe = ClasseDElement(element);
  l.Partie = PartieDElement(element);
  l.Genre = l.Partie != 0 ? LignePartie : LigneClasse;
  return l;
}

// Without RL_MarquerHorsPeriode every row counts as in period. With it, a class record that cannot
// be read counts as out of period.
bool TGenreListeClasses::DansPeriode(std::uint32_t element) const {
  if ((Drapeaux & RL_MarquerHorsPeriode) == 0 || EstElementNiveau(element)) return true;
  TypeClasse c;
  return TAccesClasses::LireArticle(Base, ClasseDElement(element), c) && Servir().CalendrierDansPeriode(c.Calendrier);
}

// A level row's keys: the label and the complement of its leading number.
std::int32_t TGenreListeClasses::ValeurTri(std::uint8_t colonne) {
  // Tested before the level case because the second key means the same for every row kind. A part
  // gets its class's rank, so two classes that tie on the sort column do not mix their parts.
  if (colonne == ColonneRangClasse)
    return EstElementNiveau(Courant) ? 0 : static_cast<std::int32_t>(lcRang(TAccesClasses::Table(Base), ClasseDElement(Courant)));
  if (EstElementNiveau(Courant)) {
    const std::string libelle = Servir().LibelleNiveau(PartieDElement(Courant));
    // The complement turns the order round: leading number 6 gives -7 and 5 gives -6, so an
    // ascending sort puts 6 first. An empty label gets a key near the lowest integer and comes
    // ahead of ordinary numbers.
    return libelle.empty() ? static_cast<std::int32_t>(0x80000001u) : ~EntierEnTete(libelle);
  }
  // A part takes its class's keys.
  return ValeurColonneClasse(LigneValeur(ElementClasse(ClasseDElement(Courant))), colonne).Cle;
}

// The second criterion is purely numeric, so its text is empty for every row.
std::string TGenreListeClasses::TexteTri(std::uint8_t colonne) {
  if (colonne == ColonneRangClasse) return {};
  if (EstElementNiveau(Courant)) return Servir().LibelleNiveau(PartieDElement(Courant));
  return ValeurColonneClasse(LigneValeur(ElementClasse(ClasseDElement(Courant))), colonne).Texte;
}

// Works in three passes: collect the classes from the source, add the levels and parts that go
// with them, then filter and insert. Filtering comes last because the levels and parts are derived
// from the full collection.
bool TGenreListeClasses::RemplirLignes(TContenuListe& contenu) {
  const auto ajouter = [&](std::uint32_t element) {
    TypeLigneListe l;
    l.Numero = element;
    l.Nouveau = contenu.LignesAjoutees;
    l.GenreLigne = EstElementNiveau(element) ? LigneNiveau : PartieDElement(element) != 0 ? LignePartie : LigneClasse;
    // Classes and levels are their own parent; part 5 of class 12 (0x0005000C) gets 0x0000000C.
    l.Parent = EstElementNiveau(element) ? element : ElementClasse(ClasseDElement(element));
    l.Profondeur = l.GenreLigne == LignePartie ? 1 : 0;
    (void)contenu.AjouterLigneConstruite(l);
  };
  // In a copy the source's rows are taken as they stand, in storage order, and neither the flags
  // nor the base are consulted.
  if (Copie != nullptr) {
    for (std::uint32_t e : Copie->RessourcesEnStockage())
      if (const TypeLigneListe* l = Copie->LigneDeRessource(e); l != nullptr) (void)contenu.AjouterLigneConstruite(*l);
    return true;
  }
  // The rows, in the order they would be inserted.
  std::vector<std::uint32_t> lignes;
  // Guards against duplicates while lignes keeps the order of first insertion; a class reached
  // through itself and through two of its parts is listed once.
  std::set<std::uint32_t> presentes;
  const auto retenir = [&](std::uint32_t e) {
    if (presentes.insert(e).second) lignes.push_back(e);
  };
  const std::uint32_t vide = TAccesClasses::NumeroVide(Base);
  std::vector<std::uint32_t> ensemble;
  const bool parEnsemble = (Drapeaux & (RL_Selection | RL_Marques)) != 0;
  if (parEnsemble) {
    ensemble = (Drapeaux & RL_Selection) ? Servir().Selectionnes() : Servir().Marques();
    for (std::uint32_t e : ensemble) {
      const std::uint32_t classe = ClasseDElement(e), partie = PartieDElement(e);
      // The selected or marked set may still name a class that has since been deleted; such an
      // element is skipped.
      if (classe == 0 || !TAccesClasses::Existe(Base, classe)) continue;
      // The class goes in even when only its part is in the set, so that the part has a row to
      // stand under. The last pass takes it out again when the caller did not ask for keys.
      retenir(ElementClasse(classe));
      if (partie != 0 && TAccesPartiesDeClasse::Existe(Base, partie) && TAccesPartiesDeClasse::GetClasse(Base, partie) == classe)
        retenir(e);
    }
  } else {
    // Asked once before the loop, and only when the filter needs it.
    const std::uint32_t etablissement = (Drapeaux & RL_EtablissementCourant) ? Servir().EtablissementCourant() : 0;
    for (std::uint32_t c : lcParNom(TAccesClasses::Table(Base))) {
      TypeClasse article;
      if (!TAccesClasses::LireArticle(Base, c, article)) continue;
      if ((Drapeaux & RL_Extraites) && article.EstExtraite == 0) continue;
      if ((Drapeaux & RL_SaufVide) && c == vide) continue;
      if ((Drapeaux & RL_EtablissementCourant) && article.Etablissement != etablissement) continue;
      retenir(ElementClasse(c));
    }
  }
  // Lists the levels that have a non-zero need, even with no class, and those of the classes kept
  // so far. The set is completed before the first level element is added, so the loop over lignes
  // meets classes and parts only.
  if (Drapeaux & RL_Niveaux) {
    std::set<std::uint32_t> niveaux;
    for (const IServicesListeClasses::TBesoinNiveau& b : Servir().BesoinsNiveaux())
      if (b.Besoins != 0) niveaux.insert(b.Niveau);
    for (std::uint32_t e : lignes) niveaux.insert(TAccesClasses::GetNiveau(Base, ClasseDElement(e)));
    for (std::uint32_t n : niveaux) retenir(ElementNiveau(n));
  }
  // Runs after the classes are collected, since a part is kept only if its class is present. This
  // brings every part of a kept class, including parts outside the selected or marked set; retenir
  // drops those already there.
  if (Drapeaux & RL_Parties)
    for (std::uint32_t p : lcParNom(TAccesPartiesDeClasse::Table(Base))) {
      const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(Base, p);
      if (classe != 0 && presentes.count(ElementClasse(classe)) != 0) retenir(ElementClasse(classe, p));
    }
  // Without keys asked, a source set lists its own elements only; out-of-period rows dropped
  // when asked.
  const bool horsEnsemble = (DrapeauxDonnes & RL_Cles) == 0 && parEnsemble;
  // DrapeauxDonnes has to be read for this test, because RemplirListeClasses puts RL_Cles into
  // Drapeaux in every case. Clearing it here makes later cleaning and sort changes treat the list
  // as one without keys.
  if (horsEnsemble) Drapeaux &= static_cast<std::uint16_t>(~RL_Cles);
  // The binary search below needs a sorted set; the order of the rows comes from lignes and does
  // not change.
  std::sort(ensemble.begin(), ensemble.end());
  for (std::uint32_t e : lignes) {
    // With only part 5 of class 12 selected, the class row added above is dropped here and the
    // part is listed alone. Level rows pass.
    if (horsEnsemble && !EstElementNiveau(e) && !std::binary_search(ensemble.begin(), ensemble.end(), e)) continue;
    if ((DrapeauxDonnes & RL_SansHorsPeriode) && !DansPeriode(e)) continue;
    ajouter(e);
  }
  return true;
}

// ---- Contents

void RemplirListeClasses(TContenuListeClasses& contenu, std::uint8_t colonneTri, std::uint16_t drapeaux) {
  // Both flag words must be in place before Remplir is called at the end, since RemplirLignes and
  // DansPeriode read them.
  TGenreListeClasses& g = contenu.Genre;
  g.DrapeauxDonnes = drapeaux;
  std::uint16_t d = drapeaux | RL_Cles;
  // Dropping out-of-period rows relies on DansPeriode, which answers true for every row unless the
  // marking flag is set too.
  if (d & RL_SansHorsPeriode) d |= RL_MarquerHorsPeriode;
  // Leaves a single source, in the order selection, marks, all but the empty class, extracted
  // classes. A caller that gives both selection and marks gets the selection, and one that names
  // no source gets the extracted classes.
  if (d & RL_Selection) d &= static_cast<std::uint16_t>(~(RL_Marques | RL_SaufVide | RL_Extraites));
  else if (d & RL_Marques) d &= static_cast<std::uint16_t>(~(RL_SaufVide | RL_Extraites));
  else if (d & RL_SaufVide) d &= static_cast<std::uint16_t>(~RL_Extraites);
  else d |= RL_Extraites;
  // The display option is read at fill time, so a change of it shows at the next fill. RL_Parties
  // given by the caller holds whatever the option says.
  if ((d & RL_PartiesSelonOption) && g.Servir().AfficherPartiesDeClasse()) d |= RL_Parties;
  // Comes after the marking flag was derived above, so that both period flags go together.
  if (g.Servir().PeriodeAnneeEntiere()) d &= static_cast<std::uint16_t>(~(RL_MarquerHorsPeriode | RL_SansHorsPeriode));
  g.Drapeaux = d;
  // The whole-year period drops nothing.
  if ((d & RL_SansHorsPeriode) == 0) g.DrapeauxDonnes &= static_cast<std::uint16_t>(~RL_SansHorsPeriode);
  // A list with levels is sorted on the level column whatever column the caller passed.
  contenu.Contenu.Remplir((d & RL_Niveaux) ? ColClasseNiv : colonneTri, ColonneRangClasse,
                          (d & RL_LectureSeule) ? ListeLectureSeule : 0);
}

void ViderListeClasses(TContenuListeClasses& contenu) { contenu.Contenu.Vider(); }

void ChangerCritereTriClasses(TContenuListeClasses& contenu, std::uint8_t colonne) {
  const TGenreListeClasses& g = contenu.Genre;
  const std::uint8_t c = (g.Drapeaux & RL_Niveaux) ? ColClasseNiv : colonne;
  // Reads the adjusted flags, so a source set filled without keys only has its column stored.
  if (contenu.Contenu.Existe() && (g.Drapeaux & RL_Cles)) contenu.Contenu.SetCriteresTri(c, ColonneRangClasse);
  else contenu.Contenu.CritereTri = c;
}

void NettoyerContenuClasses(TContenuListeClasses& contenu) {
  // A part row whose class row is not listed goes too, in a list that lists parts with their
  // class (a source set filled without keys lists a part alone).
  if (contenu.Genre.Drapeaux & RL_Cles) contenu.Genre.ContenuNettoye = &contenu.Contenu;
  contenu.Contenu.RetirerDisparus();
  // Must be cleared once the cleaning is over, or Positionner would go on refusing parts whose
  // class row is not listed.
  contenu.Genre.ContenuNettoye = nullptr;
}

// Base and services are not copied: the destination keeps those it was built with.
void CopierContenuClasses(const TContenuListeClasses& source, TContenuListeClasses& destination) {
  TGenreListeClasses& g = destination.Genre;
  g.Drapeaux = source.Genre.Drapeaux;
  g.DrapeauxDonnes = source.Genre.DrapeauxDonnes;
  destination.TexteEnAttente = source.TexteEnAttente;
  // With no table to copy, the destination is emptied but still takes the sort column, ready for a
  // later fill.
  if (!source.Contenu.Existe()) {
    destination.Contenu.Vider();
    destination.Contenu.CritereTri = source.Contenu.CritereTri;
    return;
  }
  g.Copie = &source.Contenu;
  destination.Contenu.Remplir(source.Contenu.CritereTri, ColonneRangClasse, source.Contenu.Sources);
  // Reset at once; a later fill of the destination would otherwise copy the source again instead
  // of reading the base.
  g.Copie = nullptr;
  destination.Contenu.LignesAjoutees = source.Contenu.LignesAjoutees;
}

void MarquerNouvellesLignes(TContenuListeClasses& contenu) { contenu.Contenu.MarquerLignesAjoutees(); }

// The row skips the filters of RemplirLignes, so a new class that the flags would leave out still
// shows until the next fill.
bool AjouterLigneClasseCreee(TContenuListeClasses& contenu, std::uint32_t classe) {
  TContenuListe& c = contenu.Contenu;
  const std::uint32_t element = ElementClasse(classe);
  if (!c.Existe() || c.Contient(element)) return false;
  c.MarquerLignesAjoutees();
  TypeLigneListe l;
  l.Numero = element;
  l.Nouveau = 1;
  l.GenreLigne = LigneClasse;
  l.Parent = element;
  l.RangNom = contenu.Genre.RangNom(element);
  return c.AjouterLigneConstruite(l);
}

bool DemarquerNouvellesLignes(TContenuListeClasses& contenu) {
  if (!contenu.Contenu.ReclasserLignesAjoutees()) return false;
  // With levels, the displays are refreshed instead of the list being re-sorted, and false tells
  // the caller that no sort is left to do.
  if (contenu.Genre.Drapeaux & RL_Niveaux) {
    contenu.Genre.Servir().ActualiserAffichages();
    return false;
  }
  return true;
}

void TContexteListeClasses::ChangerCritereTriClasses(std::uint8_t critere) {
  // The qualifier is needed because the member of the same name hides the free function.
  brevanor::ChangerCritereTriClasses(ContenuListeClasses, critere);
  Reglages.ReTriClassesAFaire = 0;
}

bool ActualiserListeClassesApresModification(TContexteListeClasses& contexte) {
  TContenuListeClasses& c = contexte.ContenuListeClasses;
  std::uint8_t& aFaire = contexte.Reglages.ReTriClassesAFaire;
  // Called even when a re-sort is already pending, so the marks are cleared in either case.
  if (DemarquerNouvellesLignes(c)) aFaire = 1;
  if (aFaire == 0) return false;
  aFaire = 0;
  // Giving the stored column again has the keys recomputed, so changed values take effect without
  // a change of criterion.
  ChangerCritereTriClasses(c, c.Contenu.CritereTri);
  return true;
}

bool AllerALigneClasse(TContenuListeClasses& contenu, std::uint32_t position) {
  return contenu.Contenu.PositionnerALaPosition(position);
}

bool RessourceLigneExiste(TContenuListeClasses& contenu) { return contenu.Contenu.PositionnerRessourceDeLigne(); }

bool LigneDansEnsembleSource(TContenuListeClasses& contenu) {
  void* table = contenu.Contenu.TableLignes();
  // Depends on the table's current row, so a row must have been made current first; with none the
  // answer is false.
  if (table == nullptr || TypeQo::ArticleCourant(table) == 0) return false;
  const auto* l = static_cast<const TypeLigneListe*>(TypeQo::ArticleEnPlace(table, TypeQo::ArticleCourant(table)));
  return l != nullptr && ElementDansEnsembleSource(contenu, l->Numero);
}

std::uint32_t ElementALaPosition(const TContenuListeClasses& contenu, std::uint32_t position) {
  return contenu.Contenu.RessourceALaPosition(position);
}

std::uint8_t GenreDeLigne(const TContenuListeClasses& contenu, std::uint32_t position) {
  const TypeLigneListe* l = contenu.Contenu.LigneALaPosition(position);
  // A position with no row also answers LigneClasse; ElementALaPosition returns 0 there and tells
  // the two cases apart.
  return l != nullptr ? l->GenreLigne : LigneClasse;
}

bool ElementDansEnsembleSource(TContenuListeClasses& contenu, std::uint32_t element) {
  const std::uint16_t d = contenu.Genre.Drapeaux;
  if ((d & (RL_Selection | RL_Marques)) == 0) return false;
  // The set is asked for again at each call, so the answer follows the present selection or marks,
  // which may differ from those at the last fill.
  const std::vector<std::uint32_t> e = (d & RL_Selection) ? contenu.Genre.Servir().Selectionnes() : contenu.Genre.Servir().Marques();
  return std::find(e.begin(), e.end(), element) != e.end();
}

std::uint32_t PositionTexteListeClasses(TContenuListeClasses& contenu, const std::string& texte) {
  // This count is also the position of the last row, so a failed search leads there, or to 0 in an
  // empty list.
  const std::uint32_t n = contenu.Contenu.NombreLignes();
  const std::uint32_t p = contenu.Contenu.RechercherTexte(texte);
  const TypeLigneListe* l = contenu.Contenu.LigneALaPosition(p);
  // Found: a row whose text key is at or after the text, in period.
  if (l == nullptr || !contenu.Genre.DansPeriode(l->Numero) ||
      lcTexteAvant(l->TexteTri, texte))
    return n;
  const std::uint32_t e = l->Numero;
  if (EstElementNiveau(e) || PartieDElement(e) == 0) return p;
  const std::uint32_t q = contenu.Contenu.PositionDeRessource(ElementClasse(ClasseDElement(e)));
  // The class row may be missing in a source set listed without keys; the part's own position is
  // then given.
  return q != 0 ? q : p;
}

std::string TexteSelectionListeClasses(TContenuListeClasses& contenu) {
  const std::vector<std::uint32_t> s = contenu.Genre.Servir().Selectionnes();
  if (s.empty()) return {};
  if (s.size() > 1) return TraduireOuCle("FicPreparationListeClasseSelection");
  const std::uint32_t e = s.front();
  TNetBase* base = contenu.Genre.GetBase();
  // A single selected level gives the same empty title as no selection.
  if (EstElementNiveau(e)) return {};
  if (PartieDElement(e) != 0) return TAccesPartiesDeClasse::GetNomFormate(base, PartieDElement(e), 0);
  return TAccesClasses::GetNom(base, ClasseDElement(e));
}

void ExtraireClasses(TContenuListeClasses& contenu, std::uint8_t mode) {
  if (mode > 3) return;
  TGenreListeClasses& g = contenu.Genre;
  TNetBase* base = g.GetBase();
  // Reduced to class numbers: a selected part counts as its class, and levels are ignored.
  std::set<std::uint32_t> selection;
  for (std::uint32_t e : g.Servir().Selectionnes())
    if (!EstElementNiveau(e)) selection.insert(ClasseDElement(e));
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  // The new marks are worked out in full before any is written, so the walk does not run over
  // records being changed and modes 2 and 3 see the old marks.
  std::vector<std::pair<std::uint32_t, bool>> marques;
  TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
    if (c == vide) return false;
    const bool choisie = selection.count(c) != 0, extraite = g.EstExtrait(ElementClasse(c));
    // Take A extracted, B extracted and selected, C selected only. Mode 1 keeps B and C, mode 2
    // keeps A, and mode 3 keeps all three.
    const bool m = mode == 0 ? true : mode == 1 ? choisie : mode == 2 ? extraite && !choisie : extraite || choisie;
    marques.emplace_back(c, m);
    return false;
  });
  for (const auto& [c, m] : marques) (void)SetExtraitClasse(base, c, m);
  // The notices go out once, after the last write, so the displays read the finished set of marks.
  g.Servir().SignalerExtractionClasses();
  g.Servir().ActualiserAffichages();
}

TValeurCelluleClasse ValeurColonneALaPosition(const TContenuListeClasses& contenu, std::uint32_t position,
                                              std::int32_t colonne) {
  const std::uint32_t e = contenu.Contenu.RessourceALaPosition(position);
  if (e == 0) {
    TValeurCelluleClasse v;
    v.Vide = true;
    return v;
  }
  return ValeurColonneLigne(contenu.Genre.LigneValeur(e), colonne);
}

std::int32_t NumeroColonneClasse(std::string_view identifiant) {
  // Starts at 1 because entry 0 is not a column that can be asked for; the index found is the
  // column number.
  for (std::size_t i = 1; i < ColonnesClasses.size(); ++i)
    if (identifiant == ColonnesClasses[i]) return static_cast<std::int32_t>(i);
  return -1;
}

std::string TexteBulleCelluleClasse(const TContenuListeClasses& contenu, std::string_view identifiant,
                                    std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneClasse(identifiant);
  const std::uint32_t e = contenu.Contenu.RessourceALaPosition(position);
  if (colonne < 0 || e == 0) return {};
  const TLigneValeurClasse ligne = contenu.Genre.LigneValeur(e);
  if (colonne == ColClasseDP) {
    if (ligne.Genre != LigneClasse) return {};
    const std::string jours = TexteDemiPensionClasse(ligne, true);
    // The comparison is between translated texts, so it holds only while TexteDemiPensionClasse
    // builds its none and all answers from these same two keys.
    if (jours == TraduireOuCle("FicRessoDemiPensionAucun") || jours == TraduireOuCle("FicRessoDemiPensionTous")) return {};
    return jours;
  }
  std::string texte = ValeurColonneLigne(ligne, colonne).Texte;
  // Leading spaces go, and a text made only of spaces becomes empty.
  if (colonne == ColClasseNom) texte.erase(0, texte.find_first_not_of(' ') == std::string::npos ? texte.size() : texte.find_first_not_of(' '));
  return texte;
}

std::int32_t EcartProchaineCelluleVide(const TContenuListeClasses& contenu, std::string_view identifiant,
                                       std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneClasse(identifiant);
  const TypeLigneListe* depart = contenu.Contenu.LigneALaPosition(position);
  if (colonne < 0 || depart == nullptr) return 0;
  const std::uint32_t n = contenu.Contenu.NombreLignes();
  // The search goes downwards and does not wrap. Skipped rows still count in the distance: from
  // class row 4, with a part at 5, a filled class at 6 and an empty one at 7, the answer is 3.
  for (std::uint32_t p = position + 1; p <= n; ++p) {
    const TypeLigneListe* l = contenu.Contenu.LigneALaPosition(p);
    if (l == nullptr || l->GenreLigne != depart->GenreLigne || !contenu.Genre.DansPeriode(l->Numero)) continue;
    if (ValeurColonneLigne(contenu.Genre.LigneValeur(l->Numero), colonne).Vide)
      return static_cast<std::int32_t>(p - position);
  }
  return 0;
}

bool PeutAjouterClasse(const TContenuListeClasses& contenu) { return !contenu.Genre.Servir().ConsultationSeule(); }

// ---- The list-window operations

std::vector<std::uint32_t> ElementsSelectionnesClasses(const TContenuListeClasses& contenu,
                                                       std::span<const std::uint32_t> positions, bool multiSelection) {
  std::vector<std::uint32_t> r;
  TNetBase* base = contenu.Genre.GetBase();
  for (std::uint32_t p : positions) {
    const std::uint32_t e = contenu.Contenu.RessourceALaPosition(p);
    if (e != 0 && !EstElementNiveau(e)) r.push_back(e);
    else if (e != 0)
      for (std::uint32_t f : contenu.Contenu.RessourcesEnStockage())
        if (!EstElementNiveau(f) && TAccesClasses::GetNiveau(base, ClasseDElement(f)) == PartieDElement(e)) r.push_back(f);
    // Stops after the first position given, even if it has no row; a level there still brings all
    // its rows.
    if (!multiSelection) break;
  }
  // A class can come in twice, by its own row and by its level's, and unique needs equal values
  // side by side. The result is in element order, not display order: class 12 is 12 and its part 5
  // is 327692, so classes precede parts.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<std::uint32_t> PositionsElementsClasses(const TContenuListeClasses& contenu,
                                                    std::span<const std::uint32_t> elements) {
  // The positions follow the order of the elements given, not the order on screen.
  std::vector<std::uint32_t> r;
  for (std::uint32_t e : elements)
    if (const std::uint32_t p = contenu.Contenu.PositionDeRessource(e); p != 0 && contenu.Genre.DansPeriode(e))
      r.push_back(p);
  return r;
}

bool RessourceDeLigneClasse(TContenuListeClasses& contenu, std::uint32_t element, std::uint32_t& numero1,
                            std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2) {
  numero1 = numero2 = 0;
  genre1 = genre2 = 0;
  // The listing test comes before Positionner, so an element that is not listed leaves the current
  // class and part unchanged.
  if (EstElementNiveau(element) || !contenu.Contenu.Contient(element) || !contenu.Genre.Positionner(element)) return false;
  numero1 = ClasseDElement(element);
  genre1 = 2;
  if (PartieDElement(element) != 0) {
    numero2 = PartieDElement(element);
    genre2 = 3;
  } else {
    numero2 = numero1;
    genre2 = 2;
  }
  return true;
}

TComptesListeClasses CompteursClasses(const TContenuListeClasses& contenu, std::uint32_t selectionnees) {
  TComptesListeClasses c;
  const std::uint32_t n = TAccesClasses::Nombre(contenu.Genre.GetBase());
  // The empty class is left out of the total: 13 records give 12. The test keeps the unsigned
  // count from wrapping when there are none.
  c.Total = n > 0 ? n - 1 : 0;
  c.Listees = static_cast<std::uint32_t>(ClassesAffichees(contenu).size());
  c.Selectionnees = selectionnees;
  return c;
}

std::vector<std::uint32_t> ClassesAffichees(const TContenuListeClasses& contenu) {
  std::vector<std::uint32_t> r;
  // With part 0 the element equals the class number, so it can be returned without unpacking.
  for (std::uint32_t e : contenu.Contenu.RessourcesEnStockage())
    if (!EstElementNiveau(e) && PartieDElement(e) == 0) r.push_back(e);
  return r;
}

std::vector<std::uint32_t> ToutesLesClasses(const TContenuListeClasses& contenu) {
  // Fills a contents record of its own, so the rows, flags and sort of the caller's list are
  // untouched.
  TContenuListeClasses prive(contenu.Genre.GetBase(), contenu.Genre.GetServices());
  RemplirListeClasses(prive, ColonneTriNomClasses, DrapeauxTousLesClasses);
  return ClassesAffichees(prive);
}

}  // namespace brevanor
