/*
 * Turns teachers into printed rows through one table that pairs each column's identifier, length
 * and alignment with either a text function or a cell drawing function. A single
 * TLigneColonnesProfesseurs serves as the working context: LignesListeProfesseurs sets its base
 * and services, preparer points it at a teacher, and ecran and completer read it from there. The
 * two columns without a text function get their content from the row's Marque, Compte and
 * CompteMarque, which completer fills and the cell functions draw. The dialog contents class at
 * the end forwards to these free functions with the settings it was built with.
 */
#include "print/lists/ListeProfesseursImp.h"

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "platform/Texte.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

namespace {

using L = TLigneColonnesProfesseurs;
using C = TColonneListeRessource<L>;
using enum TAlignementImpression;

// The on-screen teacher list's text of the column.
std::string ecran(L& l, std::int32_t colonne) { return TexteColonneProfesseur(l, colonne); }

// Only the teacher number is replaced here; the base and services set in LignesListeProfesseurs
// stay in the context.
void preparer(L& l, std::uint32_t professeur) { l.Professeur = professeur; }

// A column code as ColonneProfesseurVide takes it, not a position in the table below, where
// ColProfTravDemi is at index 24 and index 26 is ColProfAbs.
constexpr std::int32_t colonneTravDemi = 26;

// The half-day work mark and the councils counts, of the row's teacher.
void completer(L& l, TLigneListeRessource& ligne) {
  // The existence test comes first, so ColonneProfesseurVide is not asked about a teacher who has
  // left the base; such a teacher gets no mark.
  ligne.Marque = TAccesProfesseurs::Existe(l.Base, l.Professeur) && !ColonneProfesseurVide(l, colonneTravDemi);
  // Second argument 0 gives the count drawn on the left of the councils cell, 1 the one drawn in
  // brackets.
  ligne.Compte = l.Servir().NombreConseils(l.Professeur, 0);
  ligne.CompteMarque = l.Servir().NombreConseils(l.Professeur, 1);
}

// A mark in a square of the cell's height, centred: "X" in black and white, else the picture.
void celluleTravDemi(TImprimableListeRessources& i, const TLigneListeRessource& ligne, const TRect& r,
                     TCanevasImp& c) {
  if (!ligne.Marque) return;
  i.DessinerMarque(r, c, "CocheVerte");
}

// The count on the left half, right-aligned; "( D )" in blue bold italic on the right half.
void celluleConseils(TImprimableListeRessources& i, const TLigneListeRessource& ligne, const TRect& r,
                     TCanevasImp& c) {
  // A zero count leaves the whole cell blank, brackets included, whatever CompteMarque holds.
  if (ligne.Compte == 0) return;
  // Integer division: a cell from 100 to 131 is cut at 115 and the odd unit goes to the right
  // half. Both rectangles use this edge, so the two texts do not share any width.
  const std::int32_t milieu = r.Left + r.Largeur() / 2;
  i.AppliquerPolice(c, clBlack, 0);
  i.DessinerTexte(c, TRect{r.Left, r.Top, milieu, r.Bottom}, ".", true, DT_RIGHT | DT_VCENTER,
                  std::to_string(ligne.Compte));
  // The font is changed only once the first count is drawn, which keeps that one black and plain.
  // With Compte 3 and CompteMarque 1 the cell reads 3, then ( 1 ) in blue.
  i.AppliquerPolice(c, clBlue, StyleGras | StyleItalique);
  i.DessinerTexte(c, TRect{milieu, r.Top, r.Right, r.Bottom}, ".", true, DT_VCENTER,
                  "( " + std::to_string(ligne.CompteMarque) + " )");
}

// The test the declaration carries next to its no-data message: a count of 2 still answers true, 3
// is the first to answer false.
bool rienAImprimer(TNetBase* base) { return TAccesProfesseurs::Nombre(base) <= 2; }

}  // namespace

// The printed shapes (FormesColonnes) and the row texts (RemplirLignesListe) both come from this
// table, so a column is changed in one place. An entry with a null text function has length 0 and
// a cell function instead. The size is fixed by NombreColonnesListeProfesseurs: one entry too many
// does not compile, but one too few compiles and leaves an empty last column, so change both
// together.
const std::array<C, NombreColonnesListeProfesseurs> ColonnesListeProfesseurs{{
    {{"ColProfCiv", 5, Gauche}, &ecran},
    {{"ColProfNom", 40, Gauche}, &ecran},
    {{"ColProfPrenom", 40, Gauche}, &ecran},
    {{"ColProfFamille", 30, Gauche}, &ecran},
    {{"ColProfDemiPension", 255, Gauche}, &ecran},
    {{"ColProfAbreviation", 5, Gauche}, &ecran},
    {{"ColProfApp", 15, Droite}, &ecran},
    {{"ColProfQuotiteAnnuelle", 15, Droite}, &ecran},
    {{"ColProfOcc", 15, Droite}, &ecran},
    {{"ColProfTrouGlobal", 15, Droite}, &ecran},
    {{"ColProfTrouCumul", 15, Droite}, &ecran},
    {{"ColProfTrouDemiHeure", 15, Droite}, &ecran},
    {{"ColProfTrou1h", 15, Droite}, &ecran},
    {{"ColProfTrouNh", 15, Droite}, &ecran},
    {{"ColProfCoursIsoles", 15, Droite}, &ecran},
    {{"ColProfDemiJour", 15, Droite}, &ecran},
    {{"ColProfPond", 15, Droite}, &ecran},
    {{"ColProfAHE", 15, Droite}, &ecran},
    {{"ColProfDecharge", 15, Droite}, &ecran},
    {{"ColProfHSA", 15, Droite}, &ecran},
    {{"ColProfDisci", 30, Gauche}, &ecran},
    {{"ColProfMh", 15, Centre}, &ecran},
    {{"ColProfPLG", 15, Centre}, &ecran},
    {{"ColProfDJT", 15, Centre}, &ecran},
    {{"ColProfTravDemi", 0, Gauche, &celluleTravDemi}, nullptr},
    {{"ColProfSta", 15, Gauche}, &ecran},
    {{"ColProfAbs", 15, Droite}, &ecran},
    {{"ColProfCns", 0, Gauche, &celluleConseils}, nullptr},
    {{"ColInfosProf", 40, Gauche}, &ecran},
    {{"ColProfClasses", 30, Gauche}, &ecran},
    {{"ColProfEmail", 50, Gauche}, &ecran},
    {{"ColProfTOP", 15, Droite}, &ecran},
    {{"ColProfMatierePref", 30, Gauche}, &ecran},
}};

const TDeclarationListeRessource DeclarationListeProfesseurs{
    "TFicheImpRessourceProfesseurListe",
    ListeImpProfesseurs,
    1,
    "FicImpRessourceProfesseurListeListe",
    "FicImpRessourceProfesseurListeListeTitreFenetre",
    585,
    650,
    true,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    &rienAImprimer,
};

std::optional<std::string> TitreColonneListeProfesseurs(const TEnTetesListeProfesseurs& e, std::string_view identifiant,
                                                        const TLigneCatalogueColonne& ligne) {
  if (identifiant == "ColProfFamille")
    return e.JeuFamilles.empty() ? TraduireOuCle("WinAffFamilleFamille") : e.JeuFamilles;
  // With a short title "Cns" and a session named "Trimestre" the caption is "Cns", two spaces,
  // then "Tr".
  if (identifiant == "ColProfCns")
    return ligne.TitreCourt + "  " +
           (e.SessionConseil.empty() ? TraduireOuCle("FicRessoTous") : platform::PremiersCaracteres(e.SessionConseil, 2));
  return std::nullopt;
}

TImprimableListeRessources& CreerImprimableListeProfesseurs(TRapport& rapport, IListeParametrable& liste,
                                                            ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                            TEnTetesListeProfesseurs entetes) {
  auto* i = Creer<TImprimableListeRessources>(
      rapport, FormesColonnes<L>(ColonnesListeProfesseurs), liste, catalogue, mode, ListeImpProfesseurs);
  // The captions are moved into the closure because the printable outlives this call; a reference
  // to the parameter would dangle as soon as the function returns.
  i->TitreColonne = [e = std::move(entetes)](std::string_view id, const TLigneCatalogueColonne& l) {
    return TitreColonneListeProfesseurs(e, id, l);
  };
  return *i;
}

// NumeroColonneProfesseur is passed along so that the table's identifiers can be turned into the
// numeric codes ecran works with.
std::vector<TLigneListeRessource> LignesListeProfesseurs(TNetBase* base, IServicesColonnesProfesseurs* services,
                                                         const std::vector<std::uint32_t>& professeurs) {
  L contexte;
  contexte.Base = base;
  contexte.Services = services;
  return RemplirLignesListe<L>(ColonnesListeProfesseurs, contexte, professeurs, &NumeroColonneProfesseur, &preparer,
                               &completer);
}

// ColProfBidon loses both bits whatever the settings. ColProfDemiPension gets or loses both
// together, while for ColProfHSMax only the offered bit is passed, so this call does not ask for
// it to be displayed or hidden.
void PreparerColonnesListeProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension,
                                      bool ongletRepartition) {
  // A catalogue without the row has nothing to offer or hide.
  (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpProfesseurs, "ColProfBidon",
                                      BitColonnePeutEtreAffichee | BitColonneAffichee, false);
  (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpProfesseurs, "ColProfDemiPension",
                                      BitColonnePeutEtreAffichee | BitColonneAffichee, demiPension);
  (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpProfesseurs, "ColProfHSMax",
                                      BitColonnePeutEtreAffichee, ongletRepartition);
}

// The unnamed last argument, the black and white choice, has no effect on the columns offered.
void TContenuListeProfesseursImp::PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool) {
  PreparerColonnesListeProfesseurs(catalogue, mode, DemiPension, OngletRepartition);
}

TImprimableListeRessources& TContenuListeProfesseursImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                         ICatalogueColonnes& catalogue,
                                                                         std::uint8_t mode) {
  // EnTetes is copied into the by-value parameter, so the contents keep their captions and can
  // create another printable later.
  return CreerImprimableListeProfesseurs(rapport, liste, catalogue, mode, EnTetes);
}

std::vector<TLigneListeRessource> TContenuListeProfesseursImp::LignesListe(std::int32_t choix) {
  // The rows are read from the base of the same list kind that the teachers are gathered from.
  return LignesListeProfesseurs(Genre.GetBase(), Services,
                                ProfesseursAImprimerTriImpression(Genre, ServicesColonnes, choix));
}

}  // namespace brevanor
