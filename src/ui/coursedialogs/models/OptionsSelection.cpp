/*
 * Makes the decisions behind the selection dialog's options: which constraints a kind admits,
 * where the panels go and which rows may stand together. Constraint sets are 64-bit masks that go
 * from the kind's applicable numbers, less what the base parameters exclude, into the admitted set
 * of TEtatSelection, which both the clicks and the layout edit in place. The selection rules work
 * on the list's records, rewriting Selectionnable as they go, and put questions about timetables
 * and rooms to a relations object. Reading a row moves the list's current record, so a write must
 * position the list again first.
 */
#include "ui/coursedialogs/models/OptionsSelection.h"

#include <algorithm>
#include <functional>

#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

namespace {

constexpr std::uint64_t optionsSeulementLibres = ContraintesSeulementLibres;
// Each pair is the first and last number of a range, both included, so a single number is written
// twice, as in {44, 44}.
constexpr std::uint64_t optionsPoids = EnsembleContraintes({{33, 36}}),
                        optionsDemiPension = EnsembleContraintes({{40, 41}}),
                        optionsSites = EnsembleContraintes({{37, 39}});

bool optionsParmi(std::uint8_t g, std::initializer_list<std::uint8_t> genres) {
  return std::find(genres.begin(), genres.end(), g) != genres.end();
}

// Checked before a kind's admitted set is reached through ContraintesAdmisesDe; the loop in
// DisposerOptions runs over the same range, 2 to 7.
bool optionsGenreAContraintes(std::uint8_t genre) { return genre >= 2 && genre <= 7; }

}  // namespace

// This is the ceiling for a kind: ChoisirContrainte cuts each click down to it and
// ContraintesCompletes starts from it. A kind without a case gets the empty set.
std::uint64_t ContraintesApplicables(std::uint8_t genre) {
  switch (genre) {
    case SelectionProfesseurs:
      return EnsembleContraintes({{0, 0}, {2, 2}, {4, 13}, {30, 30}, {37, 41}, {44, 44}, {52, 52}, {54, 54}});
    case SelectionGroupes:
      return EnsembleContraintes({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {37, 41}, {44, 44}, {52, 52}});
    case SelectionClasses:
      return EnsembleContraintes({{0, 0}, {2, 2}, {4, 11}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {52, 52}, {54, 54}});
    case SelectionParties:
      return EnsembleContraintes({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {52, 52}});
    case SelectionSalles:
      return EnsembleContraintes({{0, 0}, {2, 2}, {31, 31}, {44, 44}, {52, 52}});
    case SelectionClassesDuGroupe:
      return EnsembleContraintes({{0, 0}, {2, 2}, {4, 11}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {52, 52}});
    default:
      return 0;
  }
}

// Gives the numbers to remove, not those to keep. The weights 33 to 36 are tested for three kinds
// only, because the applicable sets of the other kinds do not contain them.
std::uint64_t ContraintesHorsParametres(std::uint8_t genre, const TParametresBaseSelection& p) {
  std::uint64_t hors = 0;
  if (!p.PoidsPedagogiques && optionsParmi(genre, {SelectionClasses, SelectionParties, SelectionClassesDuGroupe}))
    hors |= optionsPoids;
  if (!p.DemiPension) hors |= optionsDemiPension;
  if (!p.Sites) hors |= optionsSites;
  return hors;
}

// For SelectionParties in a base without sites, the range 33 to 41 loses 37 to 39 and keeps 33 to
// 36, 40 and 41, provided weights and half board are on.
std::uint64_t ContraintesCompletes(std::uint8_t genre, const TParametresBaseSelection& p) {
  return ContraintesApplicables(genre) & ~ContraintesHorsParametres(genre, p);
}

// NumerosDeCase indexes this table with the TCaseContrainte value, so the entries must stay in the
// order of that enumeration. Label 0 stands for no numbers; CaseIndispoSouple takes its label from
// EtiquetteIndispoSouple instead.
const std::array<TDescriptionCaseContrainte, NombreCasesContraintes> CasesContraintes{{
    {"CheckBoxVoeux", "FicSelecLegendeVoeux", 0, ""},
    {"CheckBoxIndispo", "FicSelecLegendeIndisp", 44, ""},
    {"CheckBoxIndispoSouple", "FicSelecLegendeIndispSouple", 0, ""},
    {"CheckBoxMH", "FicSelecLegendeMH", 4, "DiagFicheCoursJaune"},
    {"CheckBoxPG", "FicSelecLegendePG", 12, "DiagFicheCoursOrangeGaranti"},
    {"CheckBoxDJ", "FicSelecLegendeDJ", 13, "DiagFicheCoursViolet"},
    {"CheckBoxMatiere", "FicSelecLegendeContrainteMatiere", 14, "DiagFicheCoursBleuClairIncomp"},
    {"CheckBoxPP", "FicSelecLegendePP", 33, "DiagFicheCoursVert"},
    {"CheckBoxDP", "FicSelecLegendeDP", 40, "DiagFicheCoursMarronDemiPension"},
    {"CheckBoxSite", "FicSelecLegendeS", 37, "DiagFicheCoursRose"},
    {"CheckBoxJEG", "FicSelecLegendeJEG", 54, "DiagFicheCoursOrange"},
}};

std::uint8_t EtiquetteIndispoSouple(std::uint8_t genre) {
  if (genre == SelectionProfesseurs) return 30;
  if (genre == SelectionSalles) return 31;
  return 29;
}

// A label can cover more numbers than a kind admits: 44 gives 42 to 44, while the applicable sets
// hold 44 alone. Callers that change an admitted set must therefore intersect the result. An
// unknown label gives the empty set, so a click carrying it changes nothing.
std::uint64_t NumerosDeEtiquette(std::uint8_t etiquette) {
  switch (etiquette) {
    case 44:
      return EnsembleContraintes({{42, 44}});
    case 30:
      return EnsembleContraintes({{29, 32}});
    case 29:
      return EnsembleContraintes({{29, 29}});
    case 31:
      return EnsembleContraintes({{31, 31}});
    case 4:
      return EnsembleContraintes({{4, 11}});
    case 12:
      return EnsembleContraintes({{12, 12}});
    case 13:
      return EnsembleContraintes({{13, 13}});
    case 14:
      return EnsembleContraintes({{14, 19}, {21, 28}});
    case 33:
      return optionsPoids;
    case 40:
      return optionsDemiPension;
    case 37:
      return optionsSites;
    case 54:
      return EnsembleContraintes({{54, 54}});
    default:
      return 0;
  }
}

std::uint64_t NumerosDeCase(TCaseContrainte c, std::uint8_t genre) {
  // Tested before the table is indexed, so an out-of-range box gives the empty set instead of a
  // read past the end.
  if (c >= NombreCasesContraintes) return 0;
  return NumerosDeEtiquette(c == CaseIndispoSouple ? EtiquetteIndispoSouple(genre) : CasesContraintes[c].Etiquette);
}

// With more than 3 visible boxes there are two columns, both as wide as the wider one: 100 on the
// left and 130 on the right, margins included, give 260. With 3 or fewer, Droite is not asked and
// all the boxes share one column.
int LargeurContraintesDetaillees(const TDispositionContraintes& d,
                                 const std::array<int, NombreCasesContraintes>& naturelles) {
  const bool deuxColonnes = d.NombreVisibles > 3;
  int gauche = 0, droite = 0;
  for (std::uint8_t k = 0; k < NombreCasesContraintes; ++k) {
    if (!d.Visible[k]) continue;
    int& colonne = deuxColonnes && d.Droite(static_cast<TCaseContrainte>(k)) ? droite : gauche;
    colonne = std::max(colonne, naturelles[k] + MargeCaseContrainte);
  }
  return deuxColonnes ? 2 * std::max(gauche, droite) : gauche;
}

TDispositionContraintes DisposerContraintes(std::uint8_t genre, std::uint64_t complet) {
  TDispositionContraintes d;
  // These boxes are shown whatever the kind, at 2, 22 and 42, and do not count in NombreVisibles.
  for (std::uint8_t c = CaseVoeux; c <= CaseIndispoSouple; ++c) {
    d.Visible[c] = true;
    d.Haut[c] = 2 + 20 * c;
  }
  // The remaining boxes have their own stack starting again at 2. Hidden ones take no place, so
  // the third visible box is at 42 whichever it is.
  int haut = 2;
  for (std::uint8_t c = CaseMH; c < NombreCasesContraintes; ++c) {
    const std::uint64_t numeros = NumerosDeCase(static_cast<TCaseContrainte>(c), genre);
    d.Visible[c] = (complet & numeros) != 0;
    if (!d.Visible[c]) {
      // Collected so that DisposerOptions can take these numbers out of the admitted set;
      // otherwise a constraint would stay admitted with no box left to untick it.
      d.Retires |= numeros;
      continue;
    }
    d.Haut[c] = haut;
    haut += 20;
    ++d.NombreVisibles;
  }
  // The floor of 62 is the top margin of 2 plus three rows of 20, so the fixed boxes fit even when
  // no other box is visible.
  d.Hauteur = d.NombreVisibles <= 6 ? 62 : d.NombreVisibles == 7 ? 80 : d.NombreVisibles == 8 ? 98 : 118;
  return d;
}

TCochesContraintes InitialiserContraintes(std::uint8_t genre, std::uint64_t admises) {
  TCochesContraintes t;
  (void)genre;
  // A box is ticked as soon as one number of its range is admitted: number 5 alone ticks CaseMH.
  const auto un = [admises](std::initializer_list<TPlageContraintes> p) {
    return (admises & EnsembleContraintes(p)) != 0;
  };
  t.Coche[CaseVoeux] = true;
  t.Coche[CaseIndispo] = un({{44, 44}});
  t.Coche[CaseIndispoSouple] = un({{29, 31}});
  t.Coche[CaseMatiere] = un({{14, 19}});
  t.Coche[CaseSite] = un({{37, 39}});
  t.Coche[CaseDP] = un({{40, 41}});
  t.Coche[CaseMH] = un({{4, 11}});
  t.Coche[CasePG] = un({{12, 12}});
  t.Coche[CaseDJ] = un({{13, 13}});
  t.Coche[CasePP] = un({{33, 36}});
  t.Coche[CaseJEG] = un({{54, 54}});
  // False in one case only: the admitted set contains all of the free-only set and something more.
  // An admitted set equal to it, or lacking one of its numbers, gives true.
  t.SansContraintes = (admises & optionsSeulementLibres) != optionsSeulementLibres || admises == optionsSeulementLibres;
  return t;
}

// Legende keeps its value, but the detailed panel still closes because DisposerOptions wants both
// flags set.
void ChoisirSansContraintes(TEtatSelection& etat, std::uint8_t genre, TDrapeauxContraintes& d) {
  if (!optionsGenreAContraintes(genre)) return;
  etat.ContraintesAdmisesDe(genre) = optionsSeulementLibres;
  d.Panneau = false;
}

void ChoisirAvecContraintes(TEtatSelection& etat, std::uint8_t genre, std::uint64_t complet, TDrapeauxContraintes& d) {
  if (!optionsGenreAContraintes(genre)) return;
  etat.ContraintesAdmisesDe(genre) = complet;
  d.Panneau = d.Legende = true;
}

void ChoisirContrainte(TEtatSelection& etat, std::uint8_t genre, std::uint8_t etiquette, bool coche) {
  if (!optionsGenreAContraintes(genre)) return;
  // For SelectionProfesseurs, label 30 covers 29 to 32 and the intersection leaves 30 alone, so
  // neither ticking nor unticking touches a number outside the kind's set.
  const std::uint64_t numeros = NumerosDeEtiquette(etiquette) & ContraintesApplicables(genre);
  std::uint64_t& admises = etat.ContraintesAdmisesDe(genre);
  admises = coche ? admises | numeros : admises & ~numeros;
}

// The replacement option wins over the constraints panel. The text names what the next click will
// do, so it says to hide while the legend is shown. With neither option nor panel, the default
// value is returned.
TIndicationLegende IndicationBoutonLegende(const TOptionsSelection& o, const TDrapeauxContraintes& d) {
  if (o[OptionRemplacement] != 0)
    return {d.Legende ? "FicSelecMasquerLegendeRemplacant" : "FicSelecAfficherLegendeRemplacant", d.Legende};
  if (d.Panneau) return {d.Legende ? "FicSelecMasquerChoixContraintes" : "FicSelecAfficherChoixContraintes", d.Legende};
  return {};
}

void CalculerDisponibiliteMEF(TEtatSelection& etat, const TEntreeMEFSelection& e) {
  const TParametresBaseSelection& p = e.Parametres;
  // When MEFAdministration is set, its source must be active and hold at least one entry;
  // MEFPropres counts only when it is not set.
  const bool sourceMEF =
      p.MEFAdministration ? p.SourceMEFAdministrationActive && p.NombreMEFAdministration > 0 : p.MEFPropres;
  const bool possible = p.ControleMEF && e.AvecCours && e.ContexteCreation != 3 && sourceMEF;
  for (const std::uint8_t g : {SelectionMatieres, SelectionClasses, SelectionParties}) {
    TOptionsSelection& o = etat.OptionsDe(g);
    // Cleared before the test, so that options left from an earlier call do not survive when the
    // check is no longer possible.
    o[OptionPanneauMEF] = o[OptionConformesMEFActive] = 0;
    if (!possible) continue;
    if (g == SelectionMatieres) {
      // For subjects the panel can be shown while its box stays inactive, when the sheet's classes
      // have no MEF. DisposerOptions then picks the red legend. For classes and parts the two
      // options go together.
      o[OptionPanneauMEF] = e.FicheAvecClasseOuPartie ? 1 : 0;
      o[OptionConformesMEFActive] = e.FicheAvecClasseOuPartie && e.ClassesDeLaFicheAvecMEF ? 1 : 0;
    } else {
      o[OptionPanneauMEF] = o[OptionConformesMEFActive] = e.FicheAvecMatiere ? 1 : 0;
    }
  }
}

// Lays out the zone from both ends and gives the list what remains. It also changes etat, by
// removing from the admitted sets the numbers the base or the layout rules out, so it is more than
// a computation of rectangles.
TDispositionOptions DisposerOptions(TEtatSelection& etat, const TEntreeDispositionOptions& e) {
  TDispositionOptions d;
  const TOptionsSelection& o = e.Options;
  const TRect& z = e.Zone;
  int haut = z.Top;
  // Each call takes a strip just under the previous one, so the order of the calls is the order on
  // screen. From a top of 0, a strip of 20 and then one of 36 occupy 0 to 20 and 20 to 56.
  const auto bande = [&](int hauteur) {
    const TRect r{z.Left, haut, z.Right, haut + hauteur};
    haut += hauteur;
    d.HauteursPanneaux += hauteur;
    return r;
  };
  if (e.Genre == SelectionPonderations && e.Parametres.ModeAdministration == 1 && e.Parametres.DepuisSTSWEB)
    d.STSWEB = bande(60);
  if (e.Genre == SelectionModalites && o[OptionPanneauCoenseignement] != 0) d.Modalite = bande(60);
  if (o[OptionCaseExtraitVisible] != 0) {
    d.CaseExtrait = bande(20);
    d.CaseExtraitActive = true;
  }
  if (o[OptionCorrespondance] != 0) d.Correspondance1 = bande(e.HauteurCorrespondance1);
  const bool contraintes = e.Diagnostic && e.Genre != SelectionMatieres;
  if (contraintes) {
    // Cleans the set of each kind, not just the current one, so that a later change of kind finds
    // no number the base parameters exclude.
    for (std::uint8_t g = 2; g <= 7; ++g) etat.ContraintesAdmisesDe(g) &= ~ContraintesHorsParametres(g, e.Parametres);
    d.Contraintes = bande(36);
    // The 30 left free on the right hold the legend button, which needs 21: 19 of width and a
    // margin of 2.
    const int largeur = z.Largeur() - 30;
    d.RBSans = {d.Contraintes.Left, d.Contraintes.Top, d.Contraintes.Left + largeur, d.Contraintes.Top + 17};
    d.RBAvec = {d.RBSans.Left, d.RBSans.Top + 17, d.RBSans.Right, d.RBSans.Top + 34};
    if (e.Drapeaux.Panneau)
      d.BtnLegende = {d.Contraintes.Right - 2 - 19, d.Contraintes.Bottom - 2 - 19, d.Contraintes.Right - 2,
                      d.Contraintes.Bottom - 2};
  }
  if (contraintes && e.Drapeaux.Panneau && e.Drapeaux.Legende) {
    // Built from the kind's complete set and not from what is admitted now, so unticking a box
    // does not make it disappear.
    d.DispositionDetaillee = DisposerContraintes(e.Genre, ContraintesCompletes(e.Genre, e.Parametres));
    if (optionsGenreAContraintes(e.Genre)) etat.ContraintesAdmisesDe(e.Genre) &= ~d.DispositionDetaillee.Retires;
    d.Detaillees = bande(d.DispositionDetaillee.Hauteur);
    // The gap is not part of a strip, so it has to be added to the running top and to the total
    // height alike, or the two would drift apart.
    haut += 2;
    d.HauteursPanneaux += 2;
  }
  const bool caseMEF = o[OptionPanneauMEF] != 0;
  const bool periodes = e.AvecCours && e.NombreCoursEdites >= 2 && e.ContexteCreation == 0;
  if (caseMEF || periodes) {
    // With both blocks the height is 54 + 34 + 2 = 90; with the period buttons alone it is 36.
    d.MEF = bande((caseMEF ? 54 : 0) + (periodes ? 34 : 0) + 2);
    int y = d.MEF.Top;
    if (caseMEF) {
      // The separating bar is drawn only when no detailed panel was laid out above. The box starts
      // 2 lower in either case, so its place does not depend on the bar.
      if (d.Detaillees.Vide()) d.BarreMEF = {z.Left, y, z.Right, y + 2};
      d.CaseMEF = {z.Left, y + 2, z.Right, y + 24};
      d.LegendeMEF = {z.Left, y + 24, z.Right, y + 54};
      d.CaseMEFActive = o[OptionConformesMEFActive] != 0;
      y += 54;
    }
    if (periodes) {
      d.BtnTotalementLibre = {z.Left, y, z.Right, y + 17};
      d.BtnPartiellementLibre = {z.Left, y + 17, z.Right, y + 34};
    }
    if (e.Genre == SelectionClasses) {
      d.LegendeConforme = "FicSelecClassesConformesMatiereDuCours";
      d.LegendeNonConforme = "FicSelecClassesNonConformesMatiereDuCours";
    } else if (o[OptionConformesMEFActive] != 0) {
      d.LegendeConforme = "FicSelecMatiereConformeClasseDuCours";
      d.LegendeNonConforme = "FicSelecMatieresNonConformesClasseDuCours";
    } else {
      d.LegendeConforme = "FicSelecAumoins1ClasseSansMEF";
      d.LegendeNonConforme = "FicSelecAumoins1ClasseSansMEF2";
      d.LegendeRouge = true;
    }
  }
  if (o[OptionPanneauAffectation] != 0) {
    // The 51 are three lines of 17: the title and the two choices.
    d.Affectation = bande(51);
    d.TitreAffectation = {z.Left, d.Affectation.Top, z.Right, d.Affectation.Top + 17};
    d.RBTout = {z.Left, d.Affectation.Top + 17, z.Right, d.Affectation.Top + 34};
    d.RBSelection = {z.Left, d.Affectation.Top + 34, z.Right, d.Affectation.Top + 51};
    d.RBSelectionActive = o[OptionAffecterSelectionActive] != 0;
  }
  // Below the list, from the bottom up: the buttons, the export label, the second
  // correspondence panel.
  int bas = z.Bottom - e.HauteurBoutons;
  d.Boutons = {z.Left, bas, z.Right, z.Bottom};
  // The counterpart of bande, working upward from the buttons: the export label lies against them
  // and the second correspondence panel above it. The height of the buttons themselves is not
  // counted in HauteursPanneaux.
  const auto dessous = [&](int hauteur) {
    const TRect r{z.Left, bas - hauteur, z.Right, bas};
    bas -= hauteur;
    d.HauteursPanneaux += hauteur;
    return r;
  };
  if (e.Genre == SelectionExportCarnet) d.Export = dessous(20);
  if (o[OptionCorrespondance] != 0) d.Correspondance2 = dessous(e.HauteurCorrespondance2);
  // In a zone too small for its panels, bas can end above haut; the maximum then gives a list of
  // height 0 instead of a negative one.
  d.Liste = {z.Left, haut, z.Right, std::max(bas, haut)};
  d.BoutonNouveau = e.AvecNouveau;
  return d;
}

// ---- The selection rules

bool TRelationsSelectionMoteur::PartagentEmploiDuTemps(std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB,
                                                       std::uint32_t b) {
  if (genreA == genreB && a == b) return true;
  // A class shares the timetable of the groups that hold one of its parts too.
  const auto groupeEtClasse = [this](std::uint32_t groupe, std::uint32_t classe) {
    for (const TGenreNumeroMoteur& c : Source.ComposantesGroupe(groupe))
      if (c.Genre == GenreMoteurPartie && Source.ClasseDePartie(c.Numero) == classe) return true;
    return false;
  };
  // Tried in both argument orders, so that a group and a class get the same answer whichever comes
  // first. What is not settled here goes to RessourcesLiees.
  if (genreA == GenreMoteurGroupe && genreB == GenreMoteurClasse && groupeEtClasse(a, b)) return true;
  if (genreB == GenreMoteurGroupe && genreA == GenreMoteurClasse && groupeEtClasse(b, a)) return true;
  return RessourcesLiees(Source, genreA, a, genreB, b);
}

// Compares each component of one group with each of the other through RessourcesLiees, so two
// different components that are linked count as shared. A group without components shares nothing.
bool TRelationsSelectionMoteur::PartagentComposante(std::uint32_t groupeA, std::uint32_t groupeB) {
  for (const TGenreNumeroMoteur& a : Source.ComposantesGroupe(groupeA))
    for (const TGenreNumeroMoteur& b : Source.ComposantesGroupe(groupeB))
      if (RessourcesLiees(Source, a.Genre, a.Numero, b.Genre, b.Numero)) return true;
  return false;
}

// Climbs from group to group and keeps the last one: room 12 in group 40, itself in group 7, gives
// 7. A room outside any group gives 0.
std::uint32_t TRelationsSelectionMoteur::GroupeRacineSalle(std::uint32_t salle) {
  std::uint32_t racine = 0;
  // A corrupt chain of groups ends after as many steps as a chain can hold.
  for (std::uint32_t g = Source.GroupeDeSalle(salle), n = 0; g != 0 && n < 64; g = Source.GroupeDeSalle(g), ++n)
    racine = g;
  return racine;
}

std::uint32_t TRelationsSelectionMoteur::SimultaneSalle(std::uint32_t salle) {
  return Source.NombreSimultane(GenreMoteurSalle, salle);
}

namespace {

// Holds a copy of the record, so it stays usable after the list has moved on. Ligne means
// something only when Existe is true.
struct TLigneLueRegles {
  bool Existe = false, EnTete = false;
  TypeLigneSelection Ligne;
};

// Moves the list's current record. Whoever wants to modify a row after calling this must go back
// to it with AllerALigne.
TLigneLueRegles reglesLireLigne(TListeSelection& liste, std::uint32_t ligne) {
  TLigneLueRegles r;
  if (!liste.AllerALigne(ligne) || liste.Courante() == nullptr) return r;
  r.Existe = true;
  r.Ligne = *liste.Courante();
  // A row is a heading when the record reached there belongs, by its LigneDeArticle, to a
  // different row.
  r.EnTete = liste.ParCalendrier && liste.NombreEnTetes != 0 && liste.LigneDeArticle() != ligne;
  return r;
}

bool reglesEstVide(const TEntreeReglesSelection& e, std::uint32_t ligne) { return e.AvecVide && ligne == 1; }

// The remaining rows keep their order, so a sorted selection stays sorted and its front is still
// the lowest row.
void reglesRetirer(std::vector<std::uint32_t>& selection, const std::function<bool(std::uint32_t)>& sort) {
  selection.erase(std::remove_if(selection.begin(), selection.end(), sort), selection.end());
}

// Every record's Selectionnable from its Disponible.
void reglesReinitialiserSelectionnables(TListeSelection& liste) {
  liste.PourChaqueLigne([](TListeSelection& l) {
    TypeLigneSelection r = *l.Courante();
    if (r.Selectionnable != r.Disponible) {
      r.Selectionnable = r.Disponible;
      l.ModifierCourante(r);
    }
    return 0;
  });
}

// Every record the test picks becomes unselectable.
void reglesRendreInselectionnables(TListeSelection& liste, const std::function<bool(const TypeLigneSelection&)>& test) {
  liste.PourChaqueLigne([&](TListeSelection& l) {
    TypeLigneSelection r = *l.Courante();
    // The flag is only ever taken away here, so marks add up over several calls; the reset from
    // Disponible has to run before the first one.
    if (r.Selectionnable != 0 && test(r)) {
      r.Selectionnable = 0;
      l.ModifierCourante(r);
    }
    return 0;
  });
}

// Compares the element and not the row, so a selected element does not block another record of
// itself.
bool reglesMemeElement(const TypeLigneSelection& a, const TypeLigneSelection& b) {
  return a.Genre == b.Genre && a.Numero == b.Numero && a.EstPartition == b.EstPartition;
}

// The selected rows that still count (the empty element and headings aside), in row order;
// each one makes the records it stands with unselectable, unless an earlier one made it so.
void reglesMarquerLiees(TListeSelection& liste, const TEntreeReglesSelection& e,
                        const std::vector<std::uint32_t>& selection,
                        const std::function<bool(const TypeLigneSelection&, const TypeLigneSelection&)>& lies) {
  for (const std::uint32_t s : selection) {
    if (reglesEstVide(e, s)) continue;
    // Read again for each row to see the marks just made. If rows 3 and 5 are linked and both
    // selected, 3 makes 5 unselectable, then 5 is skipped, and 3 stays selectable.
    const TLigneLueRegles l = reglesLireLigne(liste, s);
    if (!l.Existe || l.EnTete || l.Ligne.EstPartition != 0 || l.Ligne.Selectionnable == 0) continue;
    reglesRendreInselectionnables(liste, [&](const TypeLigneSelection& r) {
      return r.EstPartition == 0 && !reglesMemeElement(r, l.Ligne) && lies(l.Ligne, r);
    });
  }
}

void reglesGroupes(TListeSelection& liste, IRelationsSelection& relations, const TEntreeReglesSelection& e,
                   const std::vector<std::uint32_t>& selection) {
  reglesReinitialiserSelectionnables(liste);
  reglesMarquerLiees(liste, e, selection, [&](const TypeLigneSelection& a, const TypeLigneSelection& b) {
    return a.Genre == 1 && b.Genre == 1 && relations.PartagentComposante(a.Numero, b.Numero);
  });
}

void reglesSalles(TListeSelection& liste, IRelationsSelection& relations, const TEntreeReglesSelection& e,
                  const std::vector<std::uint32_t>& selection) {
  reglesReinitialiserSelectionnables(liste);
  // A room outside any group is its own root, so the sums below can be made per root for both
  // sorts of room.
  const auto racine = [&](std::uint32_t salle) {
    const std::uint32_t g = relations.GroupeRacineSalle(salle);
    return g != 0 ? g : salle;
  };
  struct TChoisie {
    std::uint32_t Racine, Poids;
  };
  std::vector<TChoisie> choisies;
  for (const std::uint32_t s : selection) {
    const TLigneLueRegles l = reglesLireLigne(liste, s);
    if (l.Existe && !l.EnTete && !reglesEstVide(e, s) && l.Ligne.Genre == 4)
      choisies.push_back({racine(l.Ligne.Numero), l.Ligne.Poids});
  }
  // With no room chosen, the reset above is the whole result.
  if (choisies.empty()) return;
  // The rows selected, by their record.
  std::vector<std::uint32_t> lignesChoisies = selection;
  // The binary search below needs sorted rows, and AccepterAjoutSelection passes on its caller's
  // selection in whatever order it comes.
  std::sort(lignesChoisies.begin(), lignesChoisies.end());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bloquees;  // (row, room)
  const std::uint32_t n = liste.NombreElementsSelectionnes() + liste.NombreEnTetes;
  for (std::uint32_t ligne = 1; ligne <= n; ++ligne) {
    if (std::binary_search(lignesChoisies.begin(), lignesChoisies.end(), ligne) || reglesEstVide(e, ligne)) continue;
    const TLigneLueRegles l = reglesLireLigne(liste, ligne);
    if (!l.Existe || l.EnTete || l.Ligne.Genre != 4) continue;
    const std::uint32_t salle = l.Ligne.Numero, groupe = relations.GroupeRacineSalle(salle);
    // A room that takes one use at a time and belongs to no group has no shared capacity to run
    // out of.
    if (relations.SimultaneSalle(salle) <= 1 && groupe == 0) continue;
    // The free places come from the root group's row when it is in the list, and otherwise from
    // the room's own row.
    std::uint32_t capacite = l.Ligne.PlacesLibres;
    if (groupe != 0)
      if (const std::uint32_t lg = liste.LigneDeElement(4, groupe); lg != 0)
        if (const TLigneLueRegles g = reglesLireLigne(liste, lg); g.Existe) capacite = g.Ligne.PlacesLibres;
    const std::uint32_t r = racine(salle);
    // Summed in 64 bits, so that adding 32-bit weights does not wrap. With 3 free places, 2
    // already chosen and a candidate of weight 2, 3 is less than 4 and the room is blocked. A sum
    // of 0 does not block.
    std::uint64_t somme = 0;
    for (const TChoisie& c : choisies)
      if (c.Racine == r) somme += c.Poids;
    if (somme != 0 && capacite < somme + l.Ligne.Poids) bloquees.emplace_back(ligne, salle);
  }
  // Applied after the loop, once every row has been judged. The list must be positioned again
  // because the reads moved its current record.
  for (const auto& [ligne, salle] : bloquees)
    if (liste.AllerALigne(ligne) && liste.Courante() != nullptr) {
      TypeLigneSelection r = *liste.Courante();
      r.Selectionnable = 0;
      liste.ModifierCourante(r);
    }
}

bool reglesGroupesOuSallesApplicable(const TEntreeReglesSelection& e) {
  return (e.Genre == SelectionGroupes || e.Genre == SelectionSalles) && e.ChoixMultiple && !e.Extraction;
}

// Folds or unfolds the heading under the first selected row; true when it did.
bool reglesBasculerArbre(TListeSelection& liste, const TLigneLueRegles& tete) {
  const TypeLigneSelection& t = tete.Ligne;
  const bool classe = t.EstClasse != 0 && t.Genre == 2;
  const bool partition = t.EstPartition != 0;
  if (!classe && !partition) return false;
  // The children of a class are the partition rows with its Cle1; those of a partition are the
  // part rows with its Cle1 and Cle2 and a Cle3 other than 0.
  const auto enfant = [&](const TypeLigneSelection& r) {
    if (r.Cle1 != t.Cle1) return false;
    return classe ? r.EstPartition != 0 : (r.Genre == 3 && r.EstPartition == 0 && r.Cle2 == t.Cle2 && r.Cle3 != 0);
  };
  // Unfolded when one child shows.
  bool deplie = false;
  liste.PourChaqueLigne([&](TListeSelection& l) {
    deplie = deplie || (enfant(*l.Courante()) && l.Courante()->Liste != 0);
    return 0;
  });
  const std::uint8_t valeur = deplie ? 0 : 1;
  liste.PourChaqueLigne([&](TListeSelection& l) {
    TypeLigneSelection r = *l.Courante();
    // Folding a class also hides the parts under its partitions, which would otherwise remain
    // without their heading. Unfolding it shows the partitions only.
    const bool partieDePartition =
        classe && deplie && r.Cle1 == t.Cle1 && r.Genre == 3 && r.EstPartition == 0 && r.Cle3 != 0;
    if ((enfant(r) || partieDePartition) && r.Liste != valeur) {
      r.Liste = valeur;
      l.ModifierCourante(r);
    }
    return 0;
  });
  // The rows shown have changed, so the headings must be computed again before a row number is
  // used.
  liste.CalculerEnTetes();
  return true;
}

// For these three kinds the marks of earlier selections count too; for the others, only the
// availability of the row itself.
bool reglesDisponibleSelon(const TEntreeReglesSelection& e, const TypeLigneSelection& l) {
  return optionsParmi(e.Genre, {SelectionGroupes, SelectionParties, SelectionClassesDuGroupe}) ? l.Selectionnable != 0
                                                                                               : l.Disponible != 0;
}

}  // namespace

// Keeps rows of a single calendar, that of the first row: with ranks 1, 2 and 1 on rows 3, 5 and
// 8, row 5 leaves. Rows of an incompatible calendar go beforehand, except during an extraction.
// The empty element is exempt from that first removal, and a row that cannot be read stays in
// both.
void RegleCalendrier(TListeSelection& liste, const TEntreeReglesSelection& e, std::vector<std::uint32_t>& selection) {
  if (!e.Extraction)
    reglesRetirer(selection, [&](std::uint32_t s) {
      if (reglesEstVide(e, s)) return false;
      const TLigneLueRegles l = reglesLireLigne(liste, s);
      return l.Existe && l.Ligne.CalendrierCompatible == 0;
    });
  if (selection.size() <= 1) return;
  const std::uint32_t premiere = selection.front();
  const TLigneLueRegles p = reglesLireLigne(liste, premiere);
  if (!p.Existe) return;
  reglesRetirer(selection, [&](std::uint32_t s) {
    if (s == premiere) return false;
    const TLigneLueRegles l = reglesLireLigne(liste, s);
    return l.Existe && l.Ligne.RangCalendrier != p.Ligne.RangCalendrier;
  });
}

// Takes the selection by value and returns the reduced one; the list keeps the rewritten flags.
// The steps depend on their order, since each works on the rows and marks the previous ones left.
TResultatReglesSelection AppliquerReglesSelection(TListeSelection& liste, IRelationsSelection* relations,
                                                  const TEntreeReglesSelection& e,
                                                  std::vector<std::uint32_t> selection) {
  TResultatReglesSelection r;
  // Sorted without duplicates, so front is the lowest row, which steps 4 and 5 treat as the main
  // one, and back is the highest.
  std::sort(selection.begin(), selection.end());
  selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
  const bool parCalendrier = liste.ParCalendrier && liste.NombreEnTetes != 0;
  const std::uint32_t lignes = liste.NombreLignesListe();
  // 2. The headings leave the selection; an arrow that landed on one goes past it.
  if (parCalendrier) {
    const std::vector<std::uint32_t> avant = selection;
    reglesRetirer(selection, [&](std::uint32_t s) { return reglesLireLigne(liste, s).EnTete; });
    if (selection.empty() && e.PasFleche != 0 && avant.size() == 1) {
      // An arrow down that lands on heading 4 selects row 5. The target is held between 1 and the
      // last row, computed in 64 bits because the step can be negative; if it is a heading too,
      // nothing stays selected.
      const std::int64_t au = static_cast<std::int64_t>(avant.front()) + e.PasFleche;
      selection.push_back(
          static_cast<std::uint32_t>(std::clamp<std::int64_t>(au, 1, std::max<std::uint32_t>(lignes, 1))));
      if (reglesLireLigne(liste, selection.front()).EnTete) selection.clear();
    }
    if (optionsParmi(e.Genre, {SelectionGroupes, SelectionClasses, SelectionClassesDuGroupe}))
      RegleCalendrier(liste, e, selection);
  }
  // 3. Nothing selected; the kinds without rules.
  if (selection.empty()) {
    r.Selection = selection;
    return r;
  }
  // These kinds can be validated at once, but only after the headings, and for some kinds other
  // calendars, have been taken out above.
  if (optionsParmi(e.Genre, {SelectionLibre, SelectionRemplacants, SelectionCorrespondance, SelectionPonderations,
                             SelectionModalites, SelectionExportCarnet}) ||
      (e.Genre == SelectionParties && e.AffichageEleves)) {
    r.Selection = selection;
    r.Valider = true;
    return r;
  }
  // 4. A click on a class or partition heading folds or unfolds it.
  if (!e.ShiftOuCtrl) {
    const TLigneLueRegles tete = reglesLireLigne(liste, selection.front());
    // A class or partition row is a real record, unlike a calendar heading, so it stays in the
    // selection after folding or unfolding.
    if (tete.Existe && !tete.EnTete && reglesBasculerArbre(liste, tete)) {
      r.ArbreChange = true;
      if (e.Genre == SelectionParties && parCalendrier) RegleCalendrier(liste, e, selection);
    }
  }
  // 5. Several rows with an unavailable one: the first one only.
  bool reduite = false;
  if (!e.PlanningMasque && selection.size() >= 2) {
    const bool indisponible = std::any_of(selection.begin(), selection.end(), [&](std::uint32_t s) {
      if (reglesEstVide(e, s)) return false;
      const TLigneLueRegles l = reglesLireLigne(liste, s);
      return l.Existe && !reglesDisponibleSelon(e, l.Ligne);
    });
    if (indisponible) {
      selection.resize(1);
      reduite = true;
      if (optionsParmi(e.Genre, {SelectionGroupes, SelectionParties, SelectionClassesDuGroupe}) &&
          liste.AllerALigne(selection.front()) && liste.Courante() != nullptr) {
        // An earlier selection may have marked this row unselectable. Now that it stands alone,
        // its flag goes back to its own availability.
        TypeLigneSelection l = *liste.Courante();
        l.Selectionnable = l.Disponible;
        liste.ModifierCourante(l);
      }
    }
  }
  // 6. Shared timetables.
  if (relations != nullptr &&
      (e.Genre == SelectionParties || e.Genre == SelectionClassesDuGroupe || e.PlanningMasque)) {
    reglesReinitialiserSelectionnables(liste);
    reglesMarquerLiees(liste, e, selection, [&](const TypeLigneSelection& a, const TypeLigneSelection& b) {
      return relations->PartagentEmploiDuTemps(a.Genre, a.Numero, b.Genre, b.Numero);
    });
    // Partition rows leave only a multiple selection; one clicked alone stays.
    if (selection.size() > 1)
      reglesRetirer(selection, [&](std::uint32_t s) { return reglesLireLigne(liste, s).Ligne.EstPartition != 0; });
  }
  // 7 and 8. Groups sharing a component, rooms of a full room group.
  if (relations != nullptr && reglesGroupesOuSallesApplicable(e)) {
    // Both rules start again from Disponible, so for these kinds they replace any marks left by
    // step 6.
    if (e.Genre == SelectionGroupes)
      reglesGroupes(liste, *relations, e, selection);
    else
      reglesSalles(liste, *relations, e, selection);
  }
  // 9. BoutonValider.
  if (e.Genre == SelectionProfesseurs) {
    // For teachers a single selectable row, or the empty element, is enough; the other kinds look
    // at the selection as a whole.
    r.Valider = std::any_of(selection.begin(), selection.end(), [&](std::uint32_t s) {
      const TLigneLueRegles l = reglesLireLigne(liste, s);
      return reglesEstVide(e, s) || (l.Existe && l.Ligne.Selectionnable != 0);
    });
  } else if (!reduite) {
    r.Valider = !selection.empty();
  } else {
    // After a reduction exactly one row is left, since step 6 removes nothing from a single row,
    // so front is valid here.
    const TLigneLueRegles l = reglesLireLigne(liste, selection.front());
    r.Valider =
        reglesEstVide(e, selection.front()) ||
        (l.Existe && (e.Genre == SelectionParties || e.Genre == SelectionClassesDuGroupe ? l.Ligne.Selectionnable
                                                                                         : l.Ligne.Disponible) != 0);
  }
  // This check comes last because it overrides the result above: an incompatible calendar on the
  // highest selected row forbids validation.
  if (parCalendrier && !selection.empty() && !reglesEstVide(e, selection.back())) {
    const TLigneLueRegles l = reglesLireLigne(liste, selection.back());
    if (l.Existe && l.Ligne.CalendrierCompatible == 0) r.Valider = false;
  }
  r.Selection = selection;
  return r;
}

// Tries the rules with the rows already selected, then looks whether the new row kept its flag.
// The marks stay in the list after the answer. A row that does not exist and the empty element are
// accepted.
bool AccepterAjoutSelection(TListeSelection& liste, IRelationsSelection* relations, const TEntreeReglesSelection& e,
                            const std::vector<std::uint32_t>& selection, std::uint32_t ligne) {
  if (relations == nullptr || !reglesGroupesOuSallesApplicable(e)) return true;
  if (e.Genre == SelectionGroupes)
    reglesGroupes(liste, *relations, e, selection);
  else
    reglesSalles(liste, *relations, e, selection);
  const TLigneLueRegles l = reglesLireLigne(liste, ligne);
  return !l.Existe || reglesEstVide(e, ligne) || l.Ligne.Selectionnable != 0;
}

// Only Correspondance needs a selected row. The other two choices can be validated at once, and
// they empty the selection and disable the list so that no row seems to be concerned.
TEtatCorrespondance ChoisirCorrespondance(TChoixCorrespondance choix, std::uint32_t lignesSelectionnees) {
  TEtatCorrespondance e;
  switch (choix) {
    case TChoixCorrespondance::Correspondance:
      e.NomsActifs = e.NomZOK = true;
      e.Valider = lignesSelectionnees != 0;
      break;
    case TChoixCorrespondance::Creer:
      e.NomGEP = true;
      e.Valider = e.ViderSelection = true;
      e.ListeActive = false;
      break;
    case TChoixCorrespondance::Ignorer:
      e.Valider = e.ViderSelection = true;
      e.ListeActive = false;
      break;
  }
  return e;
}

bool ValiderCorrespondance(TChoixCorrespondance choix, std::uint32_t lignesSelectionnees) {
  return choix != TChoixCorrespondance::Correspondance || lignesSelectionnees != 0;
}

// The ranks stay sorted, as lower_bound requires. With several allowed, {2, 5} becomes {2} on rank
// 5 and {2, 3, 5} on rank 3, and row 1 clears everything. With one allowed, the list is emptied
// first, so clicking the marked teacher again keeps the mark; rank 0 leaves no mark.
void MarquerProfesseurPole(std::vector<std::uint32_t>& marques, bool plusieurs, std::uint32_t ligne,
                           std::uint32_t rangProfesseur) {
  if (!plusieurs) marques.clear();
  if (plusieurs && ligne == 1) {
    marques.clear();
    return;
  }
  if (rangProfesseur == 0) return;
  const auto i = std::lower_bound(marques.begin(), marques.end(), rangProfesseur);
  if (i != marques.end() && *i == rangProfesseur)
    marques.erase(i);
  else
    marques.insert(i, rangProfesseur);
}

// Row 1 sets every entry to state 1 and row 2 is the first entry, so 3 entries answer to rows 2 to
// 4. Row 0 is turned away first because the unsigned subtraction of 2 would wrap.
void CyclerEtatsMEF(std::vector<TEtatMEFListe>& mef, std::uint32_t ligne) {
  if (ligne == 0) return;
  if (ligne == 1) {
    for (TEtatMEFListe& m : mef) m.Etat = 1;
    return;
  }
  if (ligne - 2 >= mef.size()) return;
  TEtatMEFListe& m = mef[ligne - 2];
  // The states go 0, 1, 2, 0 when DeuxAdmis is set and 0, 1, 0 otherwise.
  m.Etat = m.Etat == 0 ? 1 : m.Etat == 1 && m.DeuxAdmis ? 2 : 0;
}

}  // namespace brevanor
