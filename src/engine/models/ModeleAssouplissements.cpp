/*
 * Holds the state and rules of the constraint softening form and of its subject choice window,
 * with no drawing code. In the form model, handlers write to the softening set, then most of them
 * rebuild the display from it through ActualiserAssouplissements and AfficherParametres. Those two
 * fill the box selections that LibelleLigne and ComboValeurChange read, so they must run before a
 * row's text is right. The window model builds its class and subject tables once, then derives its
 * visible lists from them. It writes relations straight to its data interface; a journal placed in
 * between can undo them.
 */
#include "engine/models/ModeleAssouplissements.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "kernel/Traduire.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using BA = BoiteAssouplissement;

constexpr std::uint8_t assoupProfesseur = 0, assoupClasse = 2;

// A row's index here is also its panel number. assoupTitres, assoupLignesPanneaux and assoupBoites
// run parallel to this table, and the indexes 5 and 6 in assoupDeuxBoites, 6 in TextesPanneau and
// "below 3" in TypePreciserPanneau point into it. Reordering or inserting a row means changing all
// of them, and PanneauSansSelection (11) must stay outside the range.
constexpr std::array<TLigneContrainte, 11> assoupLignes{{
    {15, assoupClasse}, {14, assoupClasse}, {21, assoupClasse}, {4, assoupProfesseur}, {4, assoupClasse},
    {13, assoupProfesseur}, {13, assoupClasse}, {12, assoupProfesseur}, {54, assoupProfesseur}, {54, assoupClasse},
    {33, assoupClasse},
}};
// The title key of each row's panel, in the rows' order.
constexpr std::array<const char*, 11> assoupTitres{
    "FicAssouplissementsIncompMat",        "FicAssouplissementsSuccMat",
    "FicAssouplissementsMaxHMat",          "FicAssouplissementsMaxHProf",
    "FicAssouplissementsMaxHClasse",       "FicAssouplissementsDemiJourneeTrav",
    "FicAssouplissementsDemiJourneeTravClasse", "FicAssouplissementsPlagesLibres",
    "FicAssouplissementsJoursEcourtesProf", "FicAssouplissementsJoursEcourtesClasse",
    "FicAssouplissementsPoidsPedag",
};
// The lines of each panel after its title: the key's suffixes.
constexpr std::array<std::array<const char*, 3>, 11> assoupLignesPanneaux{{
    {"1", "2", "3"}, {"1", "2", "3"}, {"1", "2", nullptr}, {"1", "2", nullptr}, {"1", "2", nullptr},
    {"1", "2", "3"}, {"1Classe", "2Classe", "3Classe"}, {"1", "2", nullptr}, {"1", "2", nullptr},
    {"1", "2", nullptr}, {"1", "2", nullptr},
}};
constexpr const char* assoupSujetAide = "MficheAssouplirLesContraintes";
constexpr TChaineDeRessource RS_AssouplissementsValider{"FicAssouplissements_RS_Valider", "Valider"};
constexpr TChaineDeRessource RS_AssouplissementsAnnuler{"FicAssouplissements_RS_Annuler", "Annuler"};

// The first box of each row's panel, and its second one for the worked half-days.
constexpr std::array<BA, 11> assoupBoites{BA::IncompMat, BA::SuccMat,  BA::MaxHMat, BA::MaxHProf,
                                          BA::MaxHClasse, BA::DJT1,    BA::DJTClasse1, BA::PLG,
                                          BA::JEGProf,   BA::JEGClasse, BA::PoidsPedag};

std::string assoupTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Both bounds are included. From 0 to 3 an entry's index equals its value; from 1 to 3 the value
// is the index plus one, so callers must read the value from the entry and not use the index.
std::vector<std::pair<std::string, std::int32_t>> assoupNombres(std::int32_t premier, std::int32_t dernier) {
  std::vector<std::pair<std::string, std::int32_t>> v;
  for (std::int32_t i = premier; i <= dernier; ++i) v.emplace_back(std::to_string(i), i);
  return v;
}

// The enumerator order matters: a second box is found as the first one's index plus one, so DJT2
// must directly follow DJT1, and DJTClasse2 must follow DJTClasse1.
std::size_t assoupIndice(BA b) { return static_cast<std::size_t>(b); }

// Rows 5 and 6 are the two of type 13, whose softening carries two thresholds, one per box.
bool assoupDeuxBoites(std::size_t ligne) { return ligne == 5 || ligne == 6; }

// The row index of a (type, genre) pair; -1 when the form knows none.
std::int32_t assoupLigneDe(std::uint8_t type, std::uint8_t genre) {
  for (std::size_t i = 0; i < assoupLignes.size(); ++i)
    if (assoupLignes[i].Type == type && assoupLignes[i].Genre == genre) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

const std::array<TLigneContrainte, 11>& LignesAssouplissementsConnues() { return assoupLignes; }

// The first match wins. The -1 for a value that is not offered goes straight into Selection, where
// it means that nothing is selected.
std::int32_t TBoiteValeursAssouplissement::IndexDe(std::int32_t valeur) const {
  for (std::size_t i = 0; i < Entrees.size(); ++i)
    if (Entrees[i].second == valeur) return static_cast<std::int32_t>(i);
  return -1;
}

// Builds one mask for the resource settings and one for the kinds of subject constraints, then
// tests both against the summary. An unknown type, or a pair that has no family such as type 15
// for a teacher, leaves both masks at zero and so answers false.
bool FamillePresente(const TypeContraintesUtilisees& u, const TLigneContrainte& l) {
  const bool classe = l.Genre == assoupClasse;
  std::uint16_t drapeaux = 0;
  std::uint8_t genresMatiere = 0;  // bit k: kind k of the subject constraints of classes
  switch (l.Type) {
    // The kind bits are those of TypesDeFamille: 0x07, 0x08 and 0x30 are the 7, 8 and 48 that
    // FamillesDuType returns for the same types.
    case 15: genresMatiere = classe ? 0x07 : 0; break;  // not the same half-day, day, two days
    case 14: genresMatiere = classe ? 0x08 : 0; break;  // forbidden successions
    case 21: genresMatiere = classe ? 0x30 : 0; break;  // at most so many hours a half-day, a day
    case 4:
      drapeaux = classe ? CU_MaxHeuresJourClasse | CU_MaxHeuresDemiJourClasse
                        : CU_MaxHeuresJourEnseignant | CU_MaxHeuresDemiJourEnseignant;
      break;
    case 13: drapeaux = classe ? CU_DemiJourneesClasse : CU_DemiJourneesEnseignant; break;
    case 12: drapeaux = classe ? 0 : CU_JoursLibresEnseignant | CU_DemiJoursLibresEnseignant; break;
    case 54: drapeaux = classe ? CU_JoursEcourtesClasse : CU_JoursEcourtesEnseignant; break;
    case 33: drapeaux = classe ? CU_PoidsJour | CU_PoidsDemiJour : 0; break;
    default: break;
  }
  return (u.Drapeaux & drapeaux) != 0 || (u.GenresContraintesMatiere & genresMatiere) != 0;
}

// Entries are identified only by their position in the set, so a snapshot can be restored or
// compared only while the set keeps its softenings in the same order.
TEtatJeuAssouplissements EtatJeuAssouplissements(const TJeuDAssouplissements& jeu) {
  TEtatJeuAssouplissements e;
  e.AvecAssouplissement = jeu.AvecAssouplissement;
  e.NbMaxParRessource = jeu.NbMaxContraintesAssoupliesParRessource();
  for (std::size_t i = 0; i < jeu.Nombre(); ++i) {
    const TAssouplissement& a = *jeu.AssouplissementNo(i);
    e.Assouplissements.push_back({a.Actif(), a.NbViolationsAutoriseesParRessource(), a.Seuil(0), a.Seuil(1)});
  }
  return e;
}

void RestaurerJeuAssouplissements(TJeuDAssouplissements& jeu, const TEtatJeuAssouplissements& etat) {
  // Stops at the shorter of the two, so a set whose size differs from the snapshot is restored
  // only over the common part.
  for (std::size_t i = 0; i < jeu.Nombre() && i < etat.Assouplissements.size(); ++i) {
    TAssouplissement& a = *jeu.AssouplissementNo(i);
    const TValeursAssouplissement& v = etat.Assouplissements[i];
    // SetSeuilPlus takes both thresholds at once, so a difference in either one writes the pair.
    if (a.Seuil(0) != v.Seuil1 || a.Seuil(1) != v.Seuil2) a.SetSeuilPlus(v.Seuil1, v.Seuil2);
    if (a.NbViolationsAutoriseesParRessource() != v.Autorisees) a.SetNbViolationsAutoriseesParRessource(v.Autorisees);
    if (a.Actif() != v.Actif) a.SetActif(v.Actif);
  }
  jeu.AvecAssouplissement = etat.AvecAssouplissement;
  if (jeu.NbMaxContraintesAssoupliesParRessource() != etat.NbMaxParRessource)
    jeu.DefinirNbMaxContraintesAssoupliesParRessource(etat.NbMaxParRessource);
}

// Returns a mask of family bits, not a family number: 8 is bit 3, 7 is bits 0 to 2, 48 is bits 4
// and 5. Type 20 falls between the ranges and gives 0, like the types that have no choice of
// subjects.
std::uint8_t FamillesDuType(std::uint8_t type) {
  if (type == 14) return 8;
  if (type >= 15 && type <= 19) return 7;
  if (type >= 21 && type <= 28) return 48;
  return 0;
}

// Initial is taken in the initializer list, before the body can switch the set off for lack of
// violation records, so Annuler brings that switch back too. The constructor fills entries and
// rows but no selections or visibility flags: ActualiserAssouplissements must run before the form
// is shown.
TModeleAssouplissements::TModeleAssouplissements(TJeuDAssouplissements& jeu, IDonneesAssouplissements& donnees,
                                                 TCrochetChoixMatieres choixMatieres)
    : Jeu(jeu), Donnees(donnees), ChoixMatieres(std::move(choixMatieres)), Initial(EtatJeuAssouplissements(jeu)) {
  if (!Donnees.ViolationsEnregistrees()) Jeu.AvecAssouplissement = false;
  TitreGroupe = assoupTraduire("FicAssouplissementsDeContraintes");
  TexteValider = TexteRessource(RS_AssouplissementsValider);
  TexteAnnuler = TexteRessource(RS_AssouplissementsAnnuler);
  TexteSansAssoup = assoupTraduire("FicAssouplissementsRespectContraintes");
  TexteAvecAssoup = assoupTraduire("FicAssouplissementsAssouplissement");
  LabelMaxContraintes = assoupTraduire("FicAssouplissementsMaxContraintes");
  TexteValeursStandards = assoupTraduire("FicAssouplissementsValeursStandard");
  LabelSansSelection = assoupTraduire("FicAssouplissementsParametrage");
  MemoSansSelection = assoupTraduire("FicAssouplissementsParametrage1") + "\n" +
                      assoupTraduire("FicAssouplissementsParametrage2") + "\n" +
                      assoupTraduire("FicAssouplissementsParametrage3");
  TextePreciser = assoupTraduire("FicAssouplissementsPreciserMat");
  BullePreciser = assoupTraduire("FicAssouplissementsPreciserMatParClasse");
  BulleAide = Donnees.TexteAide(assoupSujetAide);
  TexteMemo = "\n" + assoupTraduire("FicAssouplissementsInfo1") + "\n\n" + assoupTraduire("FicAssouplissementsInfo2") +
              "\n\n" + assoupTraduire("FicAssouplissementsInfo3");
  // The boxes: violations allowed, durations of 1 to 3 hours in grid steps, half-days, points.
  std::vector<std::pair<std::string, std::int32_t>> fois;
  for (std::int32_t n = 1; n <= 3; ++n)
    fois.emplace_back(Formater("%d %s", {n, assoupTraduire(n == 1 ? "FicAssouplissementFois" : "FicAssouplissementFoiss")}),
                      n);
  Boite(BA::IncompMat).Entrees = fois;
  Boite(BA::SuccMat).Entrees = fois;
  // With 4 grid steps an hour, the duration boxes get 12 entries, for 1 to 12 steps. With 0 they
  // stay empty.
  const std::int32_t h = static_cast<std::int32_t>(Donnees.PasParHeure());
  std::vector<std::pair<std::string, std::int32_t>> durees;
  for (std::int32_t pas = 1; pas <= 3 * h; ++pas)
    durees.emplace_back(Donnees.TexteNombreDePas(static_cast<std::uint32_t>(pas)), pas);
  for (BA b : {BA::MaxHMat, BA::MaxHProf, BA::MaxHClasse}) Boite(b).Entrees = durees;
  // Zero is offered for the half-days only; the other boxes start at 1.
  for (BA b : {BA::DJT1, BA::DJT2, BA::DJTClasse1, BA::DJTClasse2}) Boite(b).Entrees = assoupNombres(0, 3);
  for (BA b : {BA::PLG, BA::JEGProf, BA::JEGClasse}) Boite(b).Entrees = assoupNombres(1, 3);
  // A point is stored as an hour's worth of grid steps: with 4 steps an hour, the entries 1, 2 and
  // 3 carry the values 4, 8 and 12. AfficherParametres rounds stored thresholds to these multiples
  // so that they can be found here.
  for (std::int32_t n = 1; n <= 3; ++n)
    Boite(BA::PoidsPedag)
        .Entrees.emplace_back(
            Formater("%d %s", {n, assoupTraduire(n == 1 ? "FicAssouplissementPoint" : "FicAssouplissementPoints")}),
            n * h);
  RemplirComboMaxContraintes(1);
  RemplirListeContraintes();
}

void TModeleAssouplissements::Annuler() {
  // A fresh snapshot is compared, so a value changed and then set back by hand counts as no
  // change. Subject relations are not part of the snapshot; TJournalRelationsAssouplissement
  // undoes those.
  if (EtatJeuAssouplissements(Jeu) == Initial) return;
  RestaurerJeuAssouplissements(Jeu, Initial);
  RemplirListeContraintes();
  ActualiserAssouplissements();
  Donnees.SignalerModification();
}

void TModeleAssouplissements::RemplirComboMaxContraintes(std::size_t nombre) {
  // The stored maximum widens the list so that it can still be selected: 3 rows with a stored
  // maximum of 5 offer 1 to 5. A single entry leaves nothing to choose, so the box is disabled.
  const std::uint32_t n = std::max<std::uint32_t>(static_cast<std::uint32_t>(nombre), Jeu.NbMaxContraintesAssoupliesParRessource());
  ComboMaxContraintes.Entrees = assoupNombres(1, static_cast<std::int32_t>(n));
  ComboMaxContraintes.Active = n > 1;
}

// A row needs both a constraint of its family in the base and a softening in the set, so later
// lookups by row normally find one. The rows keep the order of the table, but their indexes are
// not panel numbers once a row is left out.
void TModeleAssouplissements::RemplirListeContraintes() {
  LignesContraintes.clear();
  for (const TLigneContrainte& l : assoupLignes)
    if (Donnees.ContraintesPresentes(l) && Jeu.ChercherAssouplissement(l.Type, l.Genre, MotAnnee) != nullptr)
      LignesContraintes.push_back(l);
  // The selection is an index into the list just rebuilt; one past the new end would make the
  // handlers read outside it.
  if (LigneSelectionnee >= static_cast<std::int32_t>(LignesContraintes.size())) LigneSelectionnee = -1;
  RemplirComboMaxContraintes(LignesContraintes.size());
  RadioAvecAssoupActif = !LignesContraintes.empty();
}

// The bound check also covers a negative index cast to std::size_t, which becomes a huge value and
// gives null.
TAssouplissement* TModeleAssouplissements::AssouplissementDe(std::size_t ligne) const {
  if (ligne >= LignesContraintes.size()) return nullptr;
  return Jeu.ChercherAssouplissement(LignesContraintes[ligne].Type, LignesContraintes[ligne].Genre, MotAnnee);
}

// Switching the set off hides the panel but leaves LigneSelectionnee alone, so switching it on
// again shows the same row.
void TModeleAssouplissements::ActualiserAssouplissements() {
  const bool actif = Jeu.AvecAssouplissement;
  RadioAvecAssoup = actif;
  MemoVisible = !actif;
  BtnValeursStandardsVisible = actif;
  ListeVisible = actif;
  if (actif)
    AfficherParametres(LigneSelectionnee);
  else
    PanneauCourant = PanneauAucun;
}

// Callers with a single threshold leave the second at its default, so it is stored as 0.
void TModeleAssouplissements::ModifierSeuil(TAssouplissement& a, std::int8_t seuil1, std::int8_t seuil2) {
  a.SetSeuilPlus(seuil1, seuil2);
}

// Refreshes the boxes of the whole set and not just those of the chosen row, because LibelleLigne
// prints each row's values from them. Only then is the row's panel chosen.
void TModeleAssouplissements::AfficherParametres(std::int32_t ligne) {
  const std::int32_t h = static_cast<std::int32_t>(Donnees.PasParHeure());
  for (std::size_t i = 0; i < Jeu.Nombre(); ++i) {
    TAssouplissement* a = Jeu.AssouplissementNo(i);
    // The ranges are wider than the types of the table, and several softenings can map to one box;
    // the last of them in the set's order then decides its selection.
    const std::uint8_t d = a->Diagnostic();
    // Bit 0 of the resource genres stands for teachers; without it the class box is used.
    const bool prof = (a->GenresRessources() & 1) != 0;
    auto choisir = [&](BA b, std::int32_t valeur) { Boite(b).Selection = Boite(b).IndexDe(valeur); };
    if (d >= 4 && d <= 11) {
      choisir(prof ? BA::MaxHProf : BA::MaxHClasse, a->Seuil());
    } else if (d == 12) {
      choisir(BA::PLG, a->Seuil());
    } else if (d == 13) {
      choisir(prof ? BA::DJT1 : BA::DJTClasse1, a->Seuil(0));
      choisir(prof ? BA::DJT2 : BA::DJTClasse2, a->Seuil(1));
    } else if (d == 14) {
      choisir(BA::SuccMat, a->NbViolationsAutoriseesParRessource());
    } else if (d >= 15 && d <= 19) {
      choisir(BA::IncompMat, a->NbViolationsAutoriseesParRessource());
    } else if (d >= 21 && d <= 28) {
      choisir(BA::MaxHMat, a->Seuil());
    } else if (d >= 33 && d <= 36) {
      std::int32_t seuil = a->Seuil();
      // The points are whole hours: a threshold between two is raised to the next one and stored.
      if (h > 0 && seuil % h != 0) {
        // With 4 steps an hour, 5 becomes (5 / 4 + 1) * 4 = 8, the entry for 2 points, while 8 is
        // left as it is. Without this, IndexDe would find no entry and the row would show no
        // value. The set itself changes here, so the comparison in Annuler sees it.
        seuil = (seuil / h + 1) * h;
        ModifierSeuil(*a, static_cast<std::int8_t>(seuil));
      }
      choisir(BA::PoidsPedag, seuil);
    } else if (d == 54) {
      choisir(prof ? BA::JEGProf : BA::JEGClasse, a->Seuil());
    }
  }
  ComboMaxContraintes.Selection =
      ComboMaxContraintes.IndexDe(static_cast<std::int32_t>(Jeu.NbMaxContraintesAssoupliesParRessource()));
  LigneSelectionnee = ligne;
  // Any index outside the list, -1 included, ends on the panel without selection. This keeps
  // LigneSelectionnee either -1 or a valid row, which the handlers count on.
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(LignesContraintes.size())) {
    LigneSelectionnee = -1;
    PanneauCourant = PanneauSansSelection;
    PanneauActif = true;
    return;
  }
  // Converts the list row to a panel number: if only teacher type 13 and type 33 are present, list
  // row 1 shows panel 10.
  PanneauCourant = assoupLigneDe(LignesContraintes[ligne].Type, LignesContraintes[ligne].Genre);
  const TAssouplissement* a = AssouplissementDe(static_cast<std::size_t>(ligne));
  PanneauActif = a != nullptr && a->Actif();
  if (PanneauCourant >= 0) {
    const std::size_t p = static_cast<std::size_t>(PanneauCourant);
    Boites[assoupIndice(assoupBoites[p])].Active = PanneauActif;
    if (assoupDeuxBoites(p)) Boites[assoupIndice(assoupBoites[p]) + 1].Active = PanneauActif;
  }
}

// Gives the title, then the selected values in brackets, as in "title (1,2)" for the half-days. An
// inactive softening, or a first box with no selection, leaves the title alone. The values come
// from the boxes, so they are as recent as the last AfficherParametres.
std::string TModeleAssouplissements::LibelleLigne(std::size_t ligne) const {
  if (ligne >= LignesContraintes.size()) return {};
  const std::int32_t p = assoupLigneDe(LignesContraintes[ligne].Type, LignesContraintes[ligne].Genre);
  if (p < 0) return {};
  std::string texte = assoupTraduire(assoupTitres[static_cast<std::size_t>(p)]);
  const TAssouplissement* a = AssouplissementDe(ligne);
  const TBoiteValeursAssouplissement& b = Boites[assoupIndice(assoupBoites[static_cast<std::size_t>(p)])];
  if (a == nullptr || !a->Actif() || b.Selection < 0) return texte;
  texte += " (" + b.Entrees[static_cast<std::size_t>(b.Selection)].first;
  if (assoupDeuxBoites(static_cast<std::size_t>(p))) {
    const TBoiteValeursAssouplissement& b2 = Boites[assoupIndice(assoupBoites[static_cast<std::size_t>(p)]) + 1];
    if (b2.Selection >= 0) texte += "," + b2.Entrees[static_cast<std::size_t>(b2.Selection)].first;
  }
  return texte + ")";
}

std::vector<std::string> TModeleAssouplissements::TextesPanneau(std::size_t panneau) {
  if (panneau >= assoupTitres.size()) return {};
  const std::string titre = assoupTitres[panneau];
  std::vector<std::string> textes{assoupTraduire(titre)};
  // The class rows of the worked half-days carry their number before "Classe".
  const std::string racine = panneau == 6 ? "FicAssouplissementsDemiJourneeTrav" : titre;
  // Panel 5 asks for the key ending in "Trav1" and panel 6 for the one ending in "Trav1Classe". A
  // null suffix only pads the panels that have two lines.
  for (const char* suffixe : assoupLignesPanneaux[panneau])
    if (suffixe != nullptr) textes.push_back(assoupTraduire(racine + suffixe));
  return textes;
}

std::vector<BoiteAssouplissement> TModeleAssouplissements::BoitesPanneau(std::size_t panneau) {
  if (panneau >= assoupBoites.size()) return {};
  std::vector<BA> boites{assoupBoites[panneau]};
  if (assoupDeuxBoites(panneau)) boites.push_back(static_cast<BA>(assoupIndice(assoupBoites[panneau]) + 1));
  return boites;
}

// These are the rows whose types have families in FamillesDuType; for the others ChoisirMatieres
// would open nothing.
std::uint8_t TModeleAssouplissements::TypePreciserPanneau(std::size_t panneau) {
  // The subject softenings: incompatibilities, successions, subject maximum hours.
  return panneau < 3 ? assoupLignes[panneau].Type : 0;
}

void TModeleAssouplissements::BoutonAideAssouplissementClick() { Donnees.OuvrirAide(assoupSujetAide); }

// A row without a softening shows no lock, since there is nothing to unlock.
bool TModeleAssouplissements::Verrou(std::size_t ligne) const {
  const TAssouplissement* a = AssouplissementDe(ligne);
  return a != nullptr && !a->Actif();
}

// Types without families answer true at once, so their softening can be activated directly. For
// the others the answer is read just after the hook returns, so the hook must block until the
// window closes. With no hook set, the relations already in the base decide.
bool TModeleAssouplissements::ChoisirMatieres(std::uint8_t type) {
  const std::uint8_t familles = FamillesDuType(type);
  if (familles == 0) return true;
  if (ChoixMatieres) ChoixMatieres(familles);
  return Donnees.ExisteRelationsAssouplissementType(type);
}

void TModeleAssouplissements::BasculerAssouplissement(std::size_t ligne) {
  TAssouplissement* a = AssouplissementDe(ligne);
  if (a == nullptr) return;
  // Switching off asks nothing. Switching on a subject softening first opens the subject choice,
  // and it stays inactive if no relation exists afterwards.
  if (a->Actif())
    a->SetActif(false);
  else
    a->SetActif(ChoisirMatieres(a->Diagnostic()));
  ActualiserAssouplissements();
  // Keeps a double-click on the lock from also opening the subject choice:
  // ListeContraintesDblClick does nothing until a row is selected again.
  ClicSurVerrou = false;
  Donnees.SignalerModification();
}

void TModeleAssouplissements::ComboValeurChange(BoiteAssouplissement boite, std::int32_t index) {
  if (LigneSelectionnee < 0) return;
  TAssouplissement* a = AssouplissementDe(static_cast<std::size_t>(LigneSelectionnee));
  // Reads the list without a bound check, relying on LigneSelectionnee being -1 or a valid row.
  const std::int32_t p = assoupLigneDe(LignesContraintes[static_cast<std::size_t>(LigneSelectionnee)].Type,
                                       LignesContraintes[static_cast<std::size_t>(LigneSelectionnee)].Genre);
  TBoiteValeursAssouplissement& b = Boite(boite);
  if (a == nullptr || p < 0 || index < 0 || index >= static_cast<std::int32_t>(b.Entrees.size())) return;
  // Only the boxes of the row's own panel change its softening.
  const std::size_t premiere = assoupIndice(assoupBoites[static_cast<std::size_t>(p)]);
  const std::size_t n = assoupIndice(boite);
  // On panel 5, DJT1 and DJT2 pass but DJTClasse1 is refused, so a late event from another panel's
  // box cannot write to this softening.
  if (n != premiere && !(assoupDeuxBoites(static_cast<std::size_t>(p)) && n == premiere + 1)) return;
  b.Selection = index;
  const std::int32_t valeur = b.Entrees[static_cast<std::size_t>(index)].second;
  // These two boxes hold a number of allowed violations; the others hold thresholds.
  if (boite == BA::IncompMat || boite == BA::SuccMat) {
    a->SetNbViolationsAutoriseesParRessource(static_cast<std::uint8_t>(valeur));
  } else if (assoupDeuxBoites(static_cast<std::size_t>(p))) {
    // The other box's value is kept.
    const TBoiteValeursAssouplissement& autre = Boites[n == premiere ? premiere + 1 : premiere];
    // SetSeuilPlus needs both values. If DJT1 changes to 2 while DJT2 shows 3, the pair (2, 3) is
    // written; if DJT2 shows nothing, the softening's own second threshold is used instead.
    const std::int32_t garde =
        autre.Selection >= 0 ? autre.Entrees[static_cast<std::size_t>(autre.Selection)].second : a->Seuil(n == premiere ? 1 : 0);
    if (n == premiere)
      ModifierSeuil(*a, static_cast<std::int8_t>(valeur), static_cast<std::int8_t>(garde));
    else
      ModifierSeuil(*a, static_cast<std::int8_t>(garde), static_cast<std::int8_t>(valeur));
  } else {
    ModifierSeuil(*a, static_cast<std::int8_t>(valeur));
  }
  Donnees.SignalerModification();
}

void TModeleAssouplissements::ActiverAssoupSurClick(bool avec) {
  Jeu.AvecAssouplissement = avec;
  ActualiserAssouplissements();
  Donnees.SignalerModification();
}

// The standard values can change any softening, so all boxes are read again from the set.
void TModeleAssouplissements::BtnValeursStandardsClick() {
  Jeu.ValeursStandards();
  ActualiserAssouplissements();
  Donnees.SignalerModification();
}

void TModeleAssouplissements::ComboMaxContraintesChange(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ComboMaxContraintes.Entrees.size())) return;
  ComboMaxContraintes.Selection = index;
  Jeu.DefinirNbMaxContraintesAssoupliesParRessource(
      static_cast<std::uint32_t>(ComboMaxContraintes.Entrees[static_cast<std::size_t>(index)].second));
  Donnees.SignalerModification();
}

// Selecting a row arms the double-click again; a later click on its lock disarms it through
// BasculerAssouplissement.
void TModeleAssouplissements::ListeContraintesSurSelection(std::int32_t ligne) {
  AfficherParametres(ligne);
  ClicSurVerrou = true;
}

// A softening with no subject left would have nothing to act on, so it is switched off. The base
// is marked modified either way, since the window may have changed relations even when the
// softening stays active.
void TModeleAssouplissements::ButtonParMatiereClick(std::uint8_t type) {
  if (!ChoisirMatieres(type)) {
    if (TAssouplissement* a = Jeu.ChercherAssouplissement(type, assoupClasse, MotAnnee)) a->SetActif(false);
    ActualiserAssouplissements();
  }
  Donnees.SignalerModification();
}

void TModeleAssouplissements::ListeContraintesDblClick() {
  if (!ClicSurVerrou || LigneSelectionnee < 0) return;
  TAssouplissement* a = AssouplissementDe(static_cast<std::size_t>(LigneSelectionnee));
  // An inactive row ignores the double-click; only its lock can activate it.
  if (a != nullptr && a->Actif()) {
    if (!ChoisirMatieres(a->Diagnostic())) {
      a->SetActif(false);
      ActualiserAssouplissements();
    }
    Donnees.SignalerModification();
  }
  ClicSurVerrou = true;
}

// ---- The subject choice window ----------------------------------------------------------------

bool TJournalRelationsAssouplissement::ModifierRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe,
                                                        std::uint32_t matiere, bool present) {
  const bool avant = Donnees.ExisteRelation(type, genre, classe, matiere);
  const bool accepte = Donnees.ModifierRelation(type, genre, classe, matiere, present);
  // The presence read before and after decides, not the returned flag, so refused calls and calls
  // that change nothing leave no entry. The noted value is the new presence, which Annuler
  // inverts.
  if (Donnees.ExisteRelation(type, genre, classe, matiere) != avant)
    Changements.push_back({type, genre, classe, matiere, !avant});
  return accepte;
}

// Writes to the base's data directly, so undoing adds no entry to the journal. Each entry is
// removed even if its undo is refused; a second call does not try it again.
bool TJournalRelationsAssouplissement::Annuler() {
  bool tout = true;
  while (!Changements.empty()) {
    const TChangement c = Changements.back();
    Changements.pop_back();
    // The call stands before "&& tout" so that it still runs after an earlier refusal; the other
    // way round, one failure would skip the remaining undos.
    tout = Donnees.ModifierRelation(c.Type, c.Genre, c.Classe, c.Matiere, !c.Present) && tout;
  }
  return tout;
}

// Bits 0 to 2 together cover types 15 to 19, and bits 4 and 5 cover 21 to 28, matching the ranges
// of FamillesDuType. The lists of a mask do not come out in ascending order.
std::vector<std::uint8_t> TypesDeFamille(std::uint8_t bit) {
  switch (bit) {
    case 0: return {16, 17, 18};
    case 1: return {15};
    case 2: return {19};
    case 3: return {14};
    case 4: return {22, 23, 24, 26, 27, 28};
    case 5: return {21, 25};
    default: return {};
  }
}

TModeleAssouplissementParMatiere::TModeleAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees,
                                                                   std::uint8_t familles)
    : Donnees(donnees), FamillesChoisies(familles) {
  for (std::uint8_t bit = 0; bit < 8; ++bit)
    if ((familles >> bit & 1) != 0)
      for (std::uint8_t t : TypesDeFamille(bit)) Types.push_back(t);
  // The binary search below needs sorted types: mask 48 collects 22, 23, 24, 26, 27, 28, 21, 25.
  // Bits 6 and 7 add nothing.
  std::sort(Types.begin(), Types.end());
  Titre = assoupTraduire("FicAssouplissementParMatiereTitre");
  // If a mask mixes families, the first match gives the title: incompatibilities, then maximum
  // hours, then successions.
  if ((familles & 7) != 0)
    TitreListe = assoupTraduire("FicAssouplissementParMatiereIncompatibilitesAssouplies");
  else if ((familles & 48) != 0)
    TitreListe = assoupTraduire("FicAssouplissementParMatiereMaxHorAssouplis");
  else if ((familles & 8) != 0)
    TitreListe = assoupTraduire("FicAssouplissementParMatiereSuccAssouplies");
  // The tables: the classes and subjects of the concerned constraints, once each.
  auto ajouterMatiere = [this](std::uint32_t m) {
    // A subject number of 0 means no subject.
    if (m == 0) return;
    for (const TMatiereChoix& x : TableMatieres)
      if (x.Matiere == m) return;
    TableMatieres.push_back({m, platform::PremiersCaracteres(Donnees.CodeMatiere(m), 6),
                             platform::PremiersCaracteres(Donnees.LibelleMatiere(m), 30), false, 0});
  };
  for (const TContrainteMatiereFenetre& c : Donnees.ContraintesMatieresClasses()) {
    if (!std::binary_search(Types.begin(), Types.end(), c.Type)) continue;
    // One subject belonging to the class is enough to keep the constraint, and then both of its
    // subjects enter the table.
    if (!Donnees.MatiereDeClasse(c.Classe, c.Matiere1) && !Donnees.MatiereDeClasse(c.Classe, c.Matiere2)) continue;
    Concernees.push_back(c);
    if (std::none_of(TableClasses.begin(), TableClasses.end(), [&](const TClasseChoixMatieres& x) { return x.Classe == c.Classe; }))
      TableClasses.push_back({c.Classe, platform::PremiersCaracteres(Donnees.NomClasse(c.Classe), 16)});
    ajouterMatiere(c.Matiere1);
    if (c.Matiere2 != c.Matiere1) ajouterMatiere(c.Matiere2);
  }
}

void TModeleAssouplissementParMatiere::Montrer() {
  ListeClasses = TableClasses;
  // A total order (the number last): the sort needs no buffer of its own.
  std::sort(ListeClasses.begin(), ListeClasses.end(), [](const TClasseChoixMatieres& a, const TClasseChoixMatieres& b) {
    const int c = platform::ComparerTexteLocale(a.Nom, b.Nom);
    return c != 0 ? c < 0 : a.Classe < b.Classe;
  });
  RemplirListeMatieres();
}

bool TModeleAssouplissementParMatiere::ClasseConcernee(std::uint32_t classe, std::uint32_t matiere) const {
  return std::any_of(Concernees.begin(), Concernees.end(), [&](const TContrainteMatiereFenetre& c) {
    return c.Classe == classe && (c.Matiere1 == matiere || c.Matiere2 == matiere);
  });
}

// Bit 1 is set for each relation found and bit 0 for each one missing, over the selected classes
// that a constraint ties to the subject and all the types. So 2 means softened throughout, 1 not
// at all, 3 mixed, and 0 that no selected class is concerned.
std::uint8_t TModeleAssouplissementParMatiere::CalculerEtatMatiere(std::uint32_t matiere) {
  std::uint8_t etat = 0;
  for (std::uint32_t classe : Selection) {
    if (!ClasseConcernee(classe, matiere)) continue;
    for (std::uint8_t t : Types) etat |= Donnees.ExisteRelation(t, 2, classe, matiere) ? 2 : 1;
  }
  return etat;
}

// Selection must be replaced first, because CalculerEtatMatiere reads it. Mixed subjects count as
// ticked in NombreCochees, since only bit 1 is tested.
void TModeleAssouplissementParMatiere::SelectionnerClasses(const std::vector<std::uint32_t>& classes) {
  Selection = classes;
  NombreCochees = 0;
  for (TMatiereChoix& m : TableMatieres) {
    m.Affichee = std::any_of(Selection.begin(), Selection.end(),
                             [&](std::uint32_t classe) { return ClasseConcernee(classe, m.Matiere); });
    m.Etat = CalculerEtatMatiere(m.Matiere);
    if ((m.Etat & 2) != 0) ++NombreCochees;
  }
  RemplirListeMatieres();
}

void TModeleAssouplissementParMatiere::BasculerMatiere(std::uint32_t matiere) {
  auto it = std::find_if(TableMatieres.begin(), TableMatieres.end(),
                         [&](const TMatiereChoix& m) { return m.Matiere == matiere; });
  if (it == TableMatieres.end()) return;
  const std::uint8_t avant = it->Etat;
  // Only a fully softened subject (2) is cleared; any other state is completed first. A mixed
  // subject thus goes from 3 to 2, then from 2 to 1 on the next click, if nothing is refused.
  for (std::uint32_t classe : Selection)
    for (std::uint8_t t : Types)
      (void)Donnees.ModifierRelation(t, 2, classe, matiere, avant != 2);  // a refusal shows in the state below
  it->Etat = CalculerEtatMatiere(matiere);
  // The count follows bit 1 alone: going from 3 to 2 leaves it unchanged, and going from 2 to 1
  // lowers it by one.
  if ((avant & 2) != 0 && (it->Etat & 2) == 0) --NombreCochees;
  if ((avant & 2) == 0 && (it->Etat & 2) != 0) ++NombreCochees;
  RemplirListeMatieres();
}

// An unknown index is ignored and the current order is kept.
void TModeleAssouplissementParMatiere::Trier(std::uint8_t index) {
  if (index < 1 || index > 3) return;
  IndexTri = index;
  RemplirListeMatieres();
}

// ListeMatieres holds copies, so it must be rebuilt after each change of state, selection or sort;
// changes belong in TableMatieres.
void TModeleAssouplissementParMatiere::RemplirListeMatieres() {
  ListeMatieres.clear();
  for (const TMatiereChoix& m : TableMatieres)
    if (m.Affichee) ListeMatieres.push_back(m);
  const std::uint8_t tri = IndexTri;
  // Sort 1 compares label then code, sort 2 code then label, sort 3 state then code, which puts
  // unsoftened subjects (1) before softened (2) and mixed ones (3). The subject number settles
  // what is left, and as the table holds each subject once, no two entries tie.
  std::sort(ListeMatieres.begin(), ListeMatieres.end(), [tri](const TMatiereChoix& a, const TMatiereChoix& b) {
    int c = 0;
    if (tri == 3) c = static_cast<int>(a.Etat) - static_cast<int>(b.Etat);
    if (c == 0 && tri == 1) c = platform::ComparerTexteLocale(a.Libelle, b.Libelle);
    if (c == 0) c = platform::ComparerTexteLocale(a.Code, b.Code);
    if (c == 0 && tri == 2) c = platform::ComparerTexteLocale(a.Libelle, b.Libelle);
    return c != 0 ? c < 0 : a.Matiere < b.Matiere;
  });
}

// Searches the full table, so subjects that are not shown are found too. The pointer refers to the
// model's own entry: it follows later changes of state and must not outlive the model.
const TMatiereChoix* TModeleAssouplissementParMatiere::Matiere(std::uint32_t matiere) const {
  for (const TMatiereChoix& m : TableMatieres)
    if (m.Matiere == matiere) return &m;
  return nullptr;
}

}  // namespace brevanor
