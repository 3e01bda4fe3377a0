/*
 * Builds the rows and the printable of the group list, where groups, classes and class parts share
 * one table. LignesListeGroupes packs the kind and number of each entry into one 32-bit element,
 * because RemplirLignesListe works on plain numbers; lgrPreparer unpacks it into the shared
 * context, from which the cell functions read. lgrCompleter then stores the kind, mark colour and
 * red flag in the row's values, so that lgrCelluleNom can draw the name cell from the row alone,
 * without the base.
 */
#include "print/lists/ListeGroupesImp.h"

#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

namespace brevanor {

namespace {

using lgrL = TLigneColonnesGroupesImp;
using lgrC = TColonneListeRessource<lgrL>;
using enum TAlignementImpression;

constexpr TColor lgrClFuchsia = 0xFF00FF, lgrClLime = 0x00FF00;

// The row's print kind and number: 1 group, 2 class, 3 part.
std::uint8_t lgrGenre(const lgrL& l) {
  // Any kind that is neither a class nor a part counts as a group, here and in lgrNumero, so the
  // two stay consistent.
  return l.Valeur.Genre == LigneComposanteClasse   ? GenreImpClasse
         : l.Valeur.Genre == LigneComposantePartie ? GenreImpPartie
                                                   : GenreImpGroupe;
}
std::uint32_t lgrNumero(const lgrL& l) {
  return l.Valeur.Genre == LigneComposanteClasse   ? l.Valeur.Classe
         : l.Valeur.Genre == LigneComposantePartie ? l.Valeur.Partie
                                                   : l.Valeur.Groupe;
}

std::string lgrNom(lgrL& l, std::int32_t) {
  TNetBase* b = l.Valeur.Base;
  switch (lgrGenre(l)) {
    case GenreImpClasse: return TAccesClasses::GetNom(b, l.Valeur.Classe);
    case GenreImpPartie: return TAccesPartiesDeClasse::GetNomFormate(b, l.Valeur.Partie, 0);
    default: return TAccesGroupes::GetNom(b, l.Valeur.Groupe);
  }
}

std::string lgrSaisi(lgrL& l, std::int32_t) {
  TNetBase* b = l.Valeur.Base;
  switch (lgrGenre(l)) {
    case GenreImpClasse: return std::to_string(TAccesClasses::GetEffectifSaisi(b, l.Valeur.Classe));
    case GenreImpPartie: return std::to_string(TAccesPartiesDeClasse::GetEffectifSaisi(b, l.Valeur.Partie));
    // A group has its headcount in its record; when the record cannot be read the cell shows 0.
    default: {
      TypeGroupe g;
      return std::to_string(TAccesGroupes::LireArticle(b, l.Valeur.Groupe, g) ? g.Effectif : 0);
    }
  }
}

std::string lgrCalcule(lgrL& l, std::int32_t) { return std::to_string(EffectifCalcule(l.Valeur.Base, lgrGenre(l), lgrNumero(l))); }

// The group's level; a class's, and a part's class's.
std::string lgrNiveau(lgrL& l, std::int32_t) {
  TNetBase* b = l.Valeur.Base;
  if (lgrGenre(l) == GenreImpGroupe) return TAccesGroupes::NiveauTexte(b, l.Valeur.Groupe);
  // Works for a part too, because lgrPreparer also fills in the class the part belongs to.
  return l.Valeur.Servir().LibelleNiveau(TAccesClasses::GetNiveau(b, l.Valeur.Classe));
}

std::string lgrOccupation(lgrL& l, std::int32_t) { return l.Valeur.Servir().TexteOccupation(lgrGenre(l), lgrNumero(l)); }

std::string lgrCalendrier(lgrL& l, std::int32_t) {
  // Parts get a blank calendar cell; only groups and classes are looked up.
  if (lgrGenre(l) == GenreImpPartie) return {};
  return TCalendrier::GetNom(l.Valeur.Base, TCalendrier::DeRessource(l.Valeur.Base, lgrGenre(l), lgrNumero(l)));
}

void lgrPreparer(lgrL& l, std::uint32_t element) {
  // The element: the kind in the high byte, the number below.
  const std::uint8_t g = static_cast<std::uint8_t>(element >> 24);
  const std::uint32_t n = element & 0xFFFFFFu;
  // The context is shared by all rows, so the numbers are cleared first; otherwise a group row
  // would keep the class or part of the row before.
  l.Valeur.Groupe = l.Valeur.Classe = l.Valeur.Partie = 0;
  if (g == GenreImpClasse) {
    l.Valeur.Genre = LigneComposanteClasse;
    l.Valeur.Classe = n;
  } else if (g == GenreImpPartie) {
    l.Valeur.Genre = LigneComposantePartie;
    l.Valeur.Partie = n;
    l.Valeur.Classe = TAccesPartiesDeClasse::GetClasse(l.Valeur.Base, n);
  } else {
    l.Valeur.Genre = LigneGroupe;
    l.Valeur.Groupe = n;
  }
}

void lgrCompleter(lgrL& l, TLigneListeRessource& ligne) {
  // Every value starts at 0, which lgrCelluleNom reads as no mark and not red.
  ligne.Valeurs.assign(NombreValeursGroupe, 0);
  ligne.Valeurs[ValeurGroupeGenre] = lgrGenre(l);
  // Only parts are marked, and only while components are displayed: fuchsia for a part of the
  // current partition, lime for one of another. Both colours differ from 0, so they cannot be
  // mistaken for "no mark".
  if (lgrGenre(l) == GenreImpPartie && l.ComposantesAffichees)
    ligne.Valeurs[ValeurGroupeMarque] =
        TAccesPartiesDeClasse::GetPartition(l.Valeur.Base, l.Valeur.Partie) == l.PartitionCourante ? lgrClFuchsia : lgrClLime;
  if (lgrGenre(l) == GenreImpGroupe)
    ligne.Valeurs[ValeurGroupeRouge] =
        TRelationGroupeComposante::NombreComposantesGroupe(l.Valeur.Base, l.Valeur.Groupe) == 0 ? 1 : 0;
}

// A row with too few values, or none, reads as 0, so its name is drawn black and without a mark.
std::uint32_t lgrValeur(const TLigneListeRessource& l, std::size_t v) { return v < l.Valeurs.size() ? l.Valeurs[v] : 0; }

// A part's mark before its name, a class indented as far, a group without component in red;
// shortened with ".".
void lgrCelluleNom(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  const std::int32_t h = r.Hauteur();
  TRect texte = r;
  const std::uint32_t g = lgrValeur(l, ValeurGroupeGenre);
  if (const std::uint32_t marque = lgrValeur(l, ValeurGroupeMarque); marque != 0) {
    // The mark is a square half the row height wide, set in by one height. With h = 20 it runs
    // from Left + 20 to Left + 30 and from Top + 5 to Bottom - 5, and the text starts at Left +
    // 35.
    i.DessinerFond(c, TRect{r.Left + h, r.Top + h / 4, r.Left + (h / 2) * 3, r.Bottom - h / 4}, false,
                   static_cast<TColor>(marque));
    texte.Left = r.Left + (h / 4) * 7;
  } else if (g == GenreImpClasse || g == GenreImpPartie) {
    // The same indent as behind a mark, so that the names of classes and unmarked parts line up
    // with those of marked parts.
    texte.Left = r.Left + (h / 4) * 7;
  }
  // The font carries the colour, so it has to be applied before the text is drawn.
  i.AppliquerPolice(c, lgrValeur(l, ValeurGroupeRouge) != 0 ? clRed : clBlack, 0);
  i.DessinerTexte(c, texte, ".", true, DT_VCENTER, l.Textes.empty() ? std::string_view() : l.Textes[0]);
}

}  // namespace

// Each column has its own function, which ignores the column number. The name column also has its
// own drawing function.
const std::array<lgrC, NombreColonnesListeGroupes> ColonnesListeGroupes{{
    {{"ColGroupeNom", 30, Gauche, &lgrCelluleNom}, &lgrNom},
    {{"ColGroupeEff", 10, Droite}, &lgrSaisi},
    {{"ColGroupeEffSaisi", 10, Droite}, &lgrSaisi},
    {{"ColGroupeEffCalcule", 10, Droite}, &lgrCalcule},
    {{"ColGroupeNiv", 10, Gauche}, &lgrNiveau},
    {{"ColGroupeOcc", 30, Droite}, &lgrOccupation},
    {{"ColGroupeCalendrier", 50, Gauche}, &lgrCalendrier},
}};

const TDeclarationListeRessource DeclarationListeGroupes{
    "TFicheImpRessourceGroupeListe",
    ListeImpGroupes,
    1,
    "FicImpRessourceGroupeListeListeDesGroupes",
    "FicImpRessourceGroupeListeTitreFenetre",
    585,
    668,
    true,
    true,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &AucunGroupeImp,
    "FicImpRessourceGroupeListePeriodeDansLeTitre",
    674,
};

// The VieScolaire option swaps the single headcount column for the entered and calculated pair, so
// the two forms never print together.
bool ColonneGroupeImprimee(const TOptionsListeGroupesImp& o, std::string_view id) {
  if (id == "ColGroupeEff") return !o.VieScolaire;
  if (id == "ColGroupeEffSaisi" || id == "ColGroupeEffCalcule") return o.VieScolaire;
  return true;
}

std::vector<TLigneListeRessource> LignesListeGroupes(TNetBase* base, IServicesListeGroupes* services,
                                                     const TOptionsListeGroupesImp& options,
                                                     const std::vector<TEntreeRessourceImp>& entrees) {
  std::vector<std::uint32_t> elements;
  for (const TEntreeRessourceImp& e : entrees) {
    // An entry of any other kind is checked, and then packed, as a group.
    const bool existe = e.Genre == GenreImpClasse   ? TAccesClasses::Existe(base, e.Numero)
                        : e.Genre == GenreImpPartie ? TAccesPartiesDeClasse::Existe(base, e.Numero)
                                                    : TAccesGroupes::Existe(base, e.Numero);
    const std::uint8_t g = e.Genre == GenreImpClasse || e.Genre == GenreImpPartie ? e.Genre : GenreImpGroupe;
    // The number has only the low 24 bits: a larger one would spill into the kind byte and is left
    // out. Part 5, of kind 3, becomes 0x03000005, which lgrPreparer splits back into 3 and 5.
    if (existe && e.Numero <= 0xFFFFFFu) elements.push_back((static_cast<std::uint32_t>(g) << 24) | e.Numero);
  }
  lgrL contexte;
  contexte.ComposantesAffichees = options.ComposantesAffichees;
  contexte.PartitionCourante = options.PartitionCourante;
  contexte.Valeur.Base = base;
  contexte.Valeur.Services = services;
  return RemplirLignesListe<lgrL>(ColonnesListeGroupes, contexte, elements,
                               [](const char* id) { return NumeroColonneGroupe(id); }, &lgrPreparer, &lgrCompleter);
}

TImprimableListeRessources& CreerImprimableListeGroupes(TRapport& rapport, IListeParametrable& liste,
                                                        ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                        const TOptionsListeGroupesImp& options) {
  auto* i = &CreerImprimableListe(rapport, ColonnesListeGroupes, liste, catalogue, mode, ListeImpGroupes);
  // The options are captured by copy, since the callback is kept in the printable and may run
  // after the caller's options are gone.
  i->ColonneImprimee = [options](std::string_view id) { return ColonneGroupeImprimee(options, id); };
  return *i;
}

}  // namespace brevanor
