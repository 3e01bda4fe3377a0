/*
 * Fills and sets up the printed list of classes and class parts. LignesListeClasses turns the
 * chosen entries into element numbers and hands them, with a context row, to RemplirLignesListe
 * along with the column table, lclPreparer and lclCompleter. lclPreparer sets the class, part and
 * period fields that the column functions read; lclCompleter stores flags and colours in Valeurs,
 * from which the cell drawing functions work without going back to the base.
 * CreerImprimableListeClasses adds the hooks that choose the columns and their titles.
 */
#include "print/lists/ListeClassesImp.h"

#include <sstream>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

namespace {

using lclL = TLigneColonnesClassesImp;
using lclC = TColonneListeRessource<lclL>;
using enum TAlignementImpression;

// Both colours are nonzero, which matters: they are stored in ValeurClasseMarque, where 0 means no
// mark.
constexpr TColor lclClFuchsia = 0xFF00FF, lclClLime = 0x00FF00;

bool lclEstPartie(const lclL& l) { return l.Valeur.Genre == LignePartie; }

// The on-screen text of a class row; nothing for a part.
std::string lclClasse(lclL& l, std::int32_t colonne) {
  return lclEstPartie(l) ? std::string() : ValeurColonneClasse(l.Valeur, colonne).Texte;
}

std::string lclNom(lclL& l, std::int32_t) {
  return lclEstPartie(l) ? TAccesPartiesDeClasse::GetNomFormate(l.Valeur.Base, l.Valeur.Partie, 0)
                      : TAccesClasses::GetNom(l.Valeur.Base, l.Valeur.Classe);
}

// Serves both ColClasseEff and ColClasseEffSaisi; ColonneClasseImprimee lets just one of the two
// print.
std::string lclSaisi(lclL& l, std::int32_t) {
  return std::to_string(lclEstPartie(l) ? TAccesPartiesDeClasse::GetEffectifSaisi(l.Valeur.Base, l.Valeur.Partie)
                                     : TAccesClasses::GetEffectifSaisi(l.Valeur.Base, l.Valeur.Classe));
}

std::string lclCalcule(lclL& l, std::int32_t) {
  return std::to_string(lclEstPartie(l) ? TAccesPartiesDeClasse::GetEffectifCalcule(l.Valeur.Base, l.Valeur.Partie)
                                     : TAccesClasses::EffectifCalcule(l.Valeur.Base, l.Valeur.Classe));
}

// Part number 0 asks for the class as a whole. Outside the period the cell is blank.
std::string lclOccupation(lclL& l, std::int32_t) {
  return l.DansPeriode ? l.Valeur.Servir().TexteOccupation(l.Valeur.Classe, lclEstPartie(l) ? l.Valeur.Partie : 0)
                       : std::string();
}

std::string lclProfesseurs(lclL& l, std::int32_t) {
  return lclEstPartie(l) ? std::string()
                      : TAccesClasses::NomsProfsPrincipaux(l.Valeur.Base, l.Valeur.Classe, 5, false, ",  ");
}

// A statistic of the class as its integer count; of a part "+n", empty for 0.
template <std::int32_t TEvaluationClasse::*Champ>
std::string lclStatistique(lclL& l, std::int32_t) {
  // Blank means the class is outside the period, which differs from a count of zero: a class
  // inside it with no gap prints "0". A count of 3 prints "3" for a class and "+3" for a part.
  if (!l.DansPeriode) return {};
  const TEvaluationClasse e = l.Valeur.Servir().Evaluation(l.Valeur.Classe, lclEstPartie(l) ? l.Valeur.Partie : 0);
  const std::int32_t n = e.*Champ;
  if (!lclEstPartie(l)) return std::to_string(n);
  return n == 0 ? std::string() : "+" + std::to_string(n);
}

// Follows the same rules as lclStatistique, but the value is in seconds and goes through
// TexteDuree, so it needs its own function.
std::string lclTrousCumul(lclL& l, std::int32_t) {
  if (!l.DansPeriode) return {};
  IServicesListeClasses& s = l.Valeur.Servir();
  const TEvaluationClasse e = s.Evaluation(l.Valeur.Classe, lclEstPartie(l) ? l.Valeur.Partie : 0);
  if (!lclEstPartie(l)) return s.TexteDuree(e.TrousCumulSecondes);
  return e.TrousCumulSecondes == 0 ? std::string() : "+ " + s.TexteDuree(e.TrousCumulSecondes);
}

std::string lclTaux(lclL& l, std::int32_t) {
  if (lclEstPartie(l) || !l.DansPeriode) return {};
  const std::int32_t t = l.Valeur.Servir().TauxOccupation(l.Valeur.Classe);
  // TauxIncalculable is mapped to 4294967295, the value from which TexteTauxClasse writes "XXX"; a
  // plain rate of 85 gives "85%".
  return TexteTauxClasse(t == TauxIncalculable ? std::int64_t{4294967295} : std::int64_t{t});
}

// An element number carries a class and a part; a nonzero part makes the row a part row. The other
// row functions depend on the fields set here.
void lclPreparer(lclL& l, std::uint32_t element) {
  l.Valeur.Classe = ClasseDElement(element);
  l.Valeur.Partie = PartieDElement(element);
  l.Valeur.Genre = l.Valeur.Partie != 0 ? LignePartie : LigneClasse;
  TypeClasse c;
  // The calendar is the class's, for a part too. If the class record cannot be read, the test
  // stops before c is used and the row counts as outside the period.
  l.DansPeriode = TAccesClasses::LireArticle(l.Valeur.Base, l.Valeur.Classe, c) &&
                  l.Valeur.Servir().CalendrierDansPeriode(c.Calendrier);
}

void lclCompleter(lclL& l, TLigneListeRessource& ligne) {
  TNetBase* base = l.Valeur.Base;
  // Every flag starts at 0, so the part branch can return early and leave the bold and red rate
  // flags off.
  ligne.Valeurs.assign(NombreValeursClasse, 0);
  ligne.Valeurs[ValeurClasseGenre] = lclEstPartie(l) ? GenreImpPartie : GenreImpClasse;
  if (lclEstPartie(l)) {
    TypePartieDeClasse p;
    if (TAccesPartiesDeClasse::LireArticle(base, l.Valeur.Partie, p)) {
      ligne.Valeurs[ValeurClasseCroisee] = p.HorsEnseignement != 0 ? 1 : 0;
      // The mark is set only while parts are displayed: fuchsia for a part of the current
      // partition, lime for the others. Left at 0, no box is drawn and the name keeps the cell's
      // left edge.
      if (l.PartiesAffichees) ligne.Valeurs[ValeurClasseMarque] = p.Partition == l.PartitionCourante ? lclClFuchsia : lclClLime;
    }
    return;
  }
  // Bold tells the reader that the class has parts which the list is not showing.
  ligne.Valeurs[ValeurClasseGras] =
      !l.PartiesAffichees && TAccesPartiesDeClasse::NombrePartiesDeClasse(base, l.Valeur.Classe) > 0 ? 1 : 0;
  // Outside the period the rate counts as 0 and stays black. An incalculable rate is excluded by
  // name, so "XXX" is never red; 100 stays black and 101 turns red.
  const std::int32_t t = l.DansPeriode ? l.Valeur.Servir().TauxOccupation(l.Valeur.Classe) : 0;
  ligne.Valeurs[ValeurClasseTauxRouge] = t != TauxIncalculable && t > 100 ? 1 : 0;
}

// A row with fewer values than expected reads as 0, meaning flag off or no mark.
std::uint32_t lclValeur(const TLigneListeRessource& l, std::size_t v) { return v < l.Valeurs.size() ? l.Valeurs[v] : 0; }

// A part's partition mark before its name, else a class in bold when its parts are hidden; the
// name on one line, clipped at the cell.
void lclCelluleNom(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  const std::int32_t h = r.Hauteur();
  TRect texte = r;
  if (const std::uint32_t marque = lclValeur(l, ValeurClasseMarque); marque != 0) {
    // For a row 20 high the box runs from 20 to 30 across and leaves 5 above and below, a square
    // of 10, and the name then starts at 35. The indent of one row height sets parts apart from
    // their class.
    const TRect boite{r.Left + h, r.Top + h / 4, r.Left + (h / 2) * 3, r.Bottom - h / 4};
    i.DessinerFond(c, boite, false, static_cast<TColor>(marque));
    texte.Left = r.Left + (h / 4) * 7;
  }
  i.AppliquerPolice(c, clBlack, lclValeur(l, ValeurClasseGras) != 0 ? StyleGras : 0);
  i.DessinerTexte(c, texte, "", false, DT_VCENTER, l.Textes.empty() ? std::string_view() : l.Textes[0]);
}

// A part left out of teaching: the red cross in a square of the cell's height, "X" in black and
// white.
void lclCelluleCroisee(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  if (lclValeur(l, ValeurClasseCroisee) == 0) return;
  i.DessinerMarque(r, c, "CocheCroixRouge");
}

// Declared ahead because the rate cell needs its column's index in the table, while the table
// itself points to the rate cell's function.
std::size_t lclFormeTaux();

// The rate right-aligned, red above 100.
void lclCelluleTaux(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  i.AppliquerPolice(c, lclValeur(l, ValeurClasseTauxRouge) != 0 ? clRed : clBlack, 0);
  const std::size_t f = lclFormeTaux();
  // The index falls back to the table's size when the column is not found, and the text is then
  // empty.
  i.DessinerTexte(c, r, ".", true, DT_RIGHT | DT_VCENTER, f < l.Textes.size() ? std::string_view(l.Textes[f]) : "");
}

using lclE = TEvaluationClasse;

}  // namespace

// The order matters: a column's position here is also the index of its text in Textes.
// lclCelluleNom reads index 0, so the name must stay first, while lclFormeTaux looks the rate's
// position up. Columns using lclClasse repeat the on-screen text, and ColClasseHS has no text
// function because its cell is drawn from a flag.
const std::array<lclC, NombreColonnesListeClasses> ColonnesListeClasses{{
    {{"ColClasseNom", 50, Gauche, &lclCelluleNom}, &lclNom},
    {{"ColClasseEff", 10, Droite}, &lclSaisi},
    {{"ColClasseEffSaisi", 10, Droite}, &lclSaisi},
    {{"ColClasseEffCalcule", 10, Droite}, &lclCalcule},
    {{"ColClasseNiv", 10, Droite}, &lclClasse},
    {{"ColClasseFamille", 30, Gauche}, &lclClasse},
    {{"ColClasseDP", 255, Gauche}, &lclClasse},
    {{"ColClasseMEF", 30, Gauche}, &lclClasse},
    {{"ColClasseMh", 30, Centre}, &lclClasse},
    {{"ColClasseJEG", 75, Centre}, &lclClasse},
    {{"ColClasseOcc", 30, Droite}, &lclOccupation},
    {{"ColClasseCalendrier", 30, Gauche}, &lclClasse},
    {{"ColClasseProfPrincipal", 100, Gauche}, &lclProfesseurs},
    {{"ColClasseHS", 0, Centre, &lclCelluleCroisee}, nullptr},
    {{"ColClasseTrouGlobal", 30, Droite}, &lclStatistique<&lclE::Trous>},
    {{"ColClasseTrouCumul", 30, Droite}, &lclTrousCumul},
    {{"ColClasseTrouDemiHeure", 30, Droite}, &lclStatistique<&lclE::TrousDemiHeure>},
    {{"ColClasseTrou1h", 30, Droite}, &lclStatistique<&lclE::Trous1h>},
    {{"ColClasseTrouNh", 30, Droite}, &lclStatistique<&lclE::TrousNh>},
    {{"ColClasseCoursIsoles", 30, Droite}, &lclStatistique<&lclE::CoursIsoles>},
    {{"ColClasseDemiJour", 30, Droite}, &lclStatistique<&lclE::DemiJours>},
    {{"ColClasseInfos", 50, Gauche}, &lclClasse},
    {{"ColClasseTOP", 30, Droite, &lclCelluleTaux}, &lclTaux},
    {{"ColClasseEtablissement", 50, Gauche}, &lclClasse},
}};

namespace {
std::size_t lclFormeTaux() {
  // The search runs once, on the first call, and the result is kept.
  static const std::size_t f = [] {
    for (std::size_t k = 0; k < ColonnesListeClasses.size(); ++k)
      if (std::string_view(ColonnesListeClasses[k].Forme.Identifiant) == "ColClasseTOP") return k;
    return ColonnesListeClasses.size();
  }();
  return f;
}
}  // namespace

const TDeclarationListeRessource DeclarationListeClasses{
    "TFicheImpRessourceClasseListe",
    ListeImpClasses,
    1,
    "FicImpRessourceClasseListeListeDesClasses",
    "FicImpRessourceClasseListeTitreFenetre",
    585,
    669,
    true,
    true,
    "WinImpressionAucuneDonneeAImprimer",
    &AucuneClasseImp,
    "FicImpRessourceClasseListePeriodeDansLeTitre",
    674,
};

// The single count column and the pair of entered and computed counts exclude each other: with
// EffectifsCalcules on, the pair replaces ColClasseEff. Identifiers not named here are always
// printed.
bool ColonneClasseImprimee(const TOptionsListeClassesImp& o, std::string_view id) {
  if (id == "ColClasseEff") return !o.EffectifsCalcules;
  if (id == "ColClasseEffSaisi" || id == "ColClasseEffCalcule") return o.EffectifsCalcules;
  if (id == "ColClasseEtablissement") return o.PlusieursEtablissements;
  return true;
}

TOptionsListeClassesImp OptionsListeClassesProgramme(TNetBase* base, const TEtatProgrammeListesImp& etat,
                                                     bool plusieursEtablissements, std::string jeuFamilles) {
  return {EffectifsCalculesClassesImp(base, etat), etat.PartiesAffichees, etat.PartitionCourante,
          plusieursEtablissements, std::move(jeuFamilles)};
}

std::string TexteTauxClasse(std::int64_t lclTaux) {
  // The sentinel and anything above it give "XXX" with no percent sign.
  if (lclTaux >= 4294967295LL) return "XXX";
  std::ostringstream s;
  // The stream's default of 6 digits would turn 1234567 into 1.23457e+06; with 15 it prints as
  // 1234567%.
  s.precision(15);
  s << static_cast<double>(lclTaux);
  return s.str() + "%";
}

std::vector<TLigneListeRessource> LignesListeClasses(TNetBase* base, IServicesListeClasses* services,
                                                     const TOptionsListeClassesImp& options,
                                                     const std::vector<TEntreeRessourceImp>& entrees) {
  std::vector<std::uint32_t> elements;
  // Entries whose class or part does not exist in the base are dropped without a message. The
  // others keep their order, and duplicates stay. A part is stored together with its class, which
  // lclPreparer later takes apart again.
  for (const TEntreeRessourceImp& e : entrees) {
    if (e.Genre == GenreImpPartie) {
      if (TAccesPartiesDeClasse::Existe(base, e.Numero))
        elements.push_back(ElementClasse(TAccesPartiesDeClasse::GetClasse(base, e.Numero), e.Numero));
    } else if (TAccesClasses::Existe(base, e.Numero)) {
      elements.push_back(ElementClasse(e.Numero));
    }
  }
  // This row carries what is common to the whole list; its class, part and period fields are left
  // for lclPreparer to set per element.
  lclL contexte;
  contexte.Valeur.Base = base;
  contexte.Valeur.Services = services;
  contexte.PartiesAffichees = options.PartiesAffichees;
  contexte.PartitionCourante = options.PartitionCourante;
  return RemplirLignesListe<lclL>(ColonnesListeClasses, contexte, elements,
                               [](const char* id) { return NumeroColonneClasse(id); }, &lclPreparer, &lclCompleter);
}

TImprimableListeRessources& CreerImprimableListeClasses(TRapport& rapport, IListeParametrable& liste,
                                                        ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                        const TOptionsListeClassesImp& options) {
  auto* i = &CreerImprimableListe(rapport, ColonnesListeClasses, liste, catalogue, mode, ListeImpClasses);
  // The options and the family set name are captured by copy, because the hooks live on in the
  // printable after this function's arguments are gone.
  i->ColonneImprimee = [options](std::string_view id) { return ColonneClasseImprimee(options, id); };
  i->TitreColonne = [jeu = options.JeuFamilles](std::string_view id,
                                                const TLigneCatalogueColonne&) -> std::optional<std::string> {
    // An empty optional means this hook has no title of its own for the column. The family column
    // takes the name of the family set, or the general word when that name is empty.
    if (id != "ColClasseFamille") return std::nullopt;
    return jeu.empty() ? TraduireOuCle("WinAffFamilleFamille") : jeu;
  };
  i->TitreColonneMesure = [](std::string_view id, const TLigneCatalogueColonne& l, std::int32_t largeur,
                              TCanevasImp& c) { return TitreEffectifClasse(id, l, largeur, c); };
  return *i;
}

// Replaces the title of the entered or computed count column when the column is too narrow for it.
// It returns nothing for other columns, and nothing when the long title or a comfortably short one
// fits.
std::optional<std::string> TitreEffectifClasse(std::string_view id, const TLigneCatalogueColonne& ligne,
                                               std::int32_t largeur, TCanevasImp& c) {
  const char* cle = id == "ColClasseEffSaisi"     ? "FicImpRessourceClasseListeEffectifSaisie"
                    : id == "ColClasseEffCalcule" ? "FicImpRessourceClasseListeEffectifEleve"
                                                  : nullptr;
  if (cle == nullptr) return std::nullopt;
  const std::int32_t i = c.LargeurTexte("i");
  // One width of "i" is kept free on each side. With i = 4 and a column of 60, a long title up to
  // 52 needs no replacement.
  if (c.LargeurTexte(ligne.TitreLong) <= largeur - 2 * i) return std::nullopt;
  const std::string court = RaccourcirAvecPoint(ligne.TitreCourt, largeur - 2 * i,
                                                [&c](std::string_view t) { return c.LargeurTexte(t); });
  // The shortened title is good enough if it leaves at least four and a half widths of "i"; both
  // sides are doubled to stay in whole numbers. With i = 4 and a column of 60 the limit is 42, and
  // a title of 43 is replaced by the text of cle.
  if (2 * c.LargeurTexte(court) <= 2 * largeur - 9 * i) return std::nullopt;
  return TraduireOuCle(cle);
}

// Both bits, may be displayed and displayed, follow demiPension together, so the column is never
// offered without being shown by this call, nor shown without being offered.
void PreparerColonnesListeClasses(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension) {
  (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpClasses, "ColClasseDP",
                                      BitColonnePeutEtreAffichee | BitColonneAffichee, demiPension);
}

}  // namespace brevanor
