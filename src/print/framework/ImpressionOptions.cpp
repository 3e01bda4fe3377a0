/*
 * Moves print options between memory and property bags and turns the lengths they hold into pixels
 * or millimetres. Each option class has one Echanger that names its keys once and serves both
 * directions; LireProprietes and EcrireProprietes call it with seLire or seEcrire, so a key added
 * there is read and written alike. Numbers pass through EchangerEntierBorne or EchangerCote, which
 * keep the field's present value when the bag's is out of range. Lengths stay in their own unit
 * and are converted on demand with the converter the caller passes in.
 */
#include "print/framework/ImpressionOptions.h"

#include <cmath>

#include "core/objects/Traduction.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsCible, TObject)
BV_DEFINIR_CLASSE(TOptionsCibleImprimante, TOptionsCible)
BV_DEFINIR_CLASSE(TOptionsCibleImage, TOptionsCible)
BV_DEFINIR_CLASSE(TOptionsCibleEmail, TOptionsCibleImage)
BV_DEFINIR_CLASSE(TOptionsCiblePDF, TOptionsCibleImage)
BV_DEFINIR_CLASSE(TOptionsRapport, TObject)
BV_DEFINIR_CLASSE(TOptionsImprimable, TObject)

namespace {

constexpr TChaineDeRessource RS_TitreNonPrecise{"ImpressionOptions_RS_TitreNonPrecise", "Titre non précisé"};

// An empty node gives the bare key; otherwise "Police" and "Nom" make "Police.Nom".
std::string optionsCle(std::string_view noeud, std::string_view cle) {
  return noeud.empty() ? std::string(cle) : std::string(noeud) + "." + std::string(cle);
}

// The millimetres of the ISO formats A5, A4 and A3.
constexpr std::int32_t optionsFormats[3][2] = {{148, 210}, {210, 297}, {297, 420}};

// The lines of a text split at its line breaks (CR LF, LF or CR).
std::vector<std::string> optionsLignes(std::string_view t) {
  std::vector<std::string> lignes;
  // An empty text has no lines, rather than one empty line.
  if (t.empty()) return lignes;
  std::string courante;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' || t[i] == '\n') {
      lignes.push_back(std::move(courante));
      // A moved-from string has an unspecified content, so it is cleared before the next line is
      // gathered.
      courante.clear();
      // CR LF is one break, so its LF is skipped; "a\r\n\r\nb" gives "a", "" and "b".
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else {
      courante += t[i];
    }
  }
  // The last line is added even when empty: "a\r\n" gives "a" and "", which join back to the same
  // text.
  lignes.push_back(std::move(courante));
  return lignes;
}

// Breaks go between the lines, with none after the last. A text that came in with lone LF or CR is
// therefore written back with CR LF.
std::string optionsJoindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (std::size_t i = 0; i < lignes.size(); ++i) t += (i ? "\r\n" : "") + lignes[i];
  return t;
}

}  // namespace

void EchangerEntierBorne(TProprietes& sac, std::string_view cle, std::int32_t& v, std::int32_t minimum,
                         std::int32_t maximum, TSensEchange sens) {
  // The bag works on a copy, so a refused number never reaches v. Bounds apply on reading only,
  // both ends included; on writing, the field goes out as it stands.
  std::int32_t lu = v;
  sac.EchangerEntier(cle, lu, sens);
  if (sens == seLire && lu >= minimum && lu <= maximum) v = lu;
}

// ---- Fonts and lengths

std::int32_t TPoliceImpression::GetTaillePixels(const TConvertisseurUnitesImp& c, std::int32_t delta) const {
  // The delta is in points and is added before the conversion: 8 points with a delta of -2 is
  // converted as 6 points.
  return c.PointsEnPixels(static_cast<double>(TailleSouhaitee) + delta);
}

std::int32_t TPoliceImpression::GetTailleMinPixels(const TConvertisseurUnitesImp& c) const {
  return c.PointsEnPixels(TailleMin);
}

void TPoliceImpression::Echanger(TProprietes& sac, std::string_view noeud, TSensEchange sens) {
  // The two sizes are bounded separately, so refusing one does not discard the other.
  EchangerEntierBorne(sac, optionsCle(noeud, "TailleSouhaitee"), TailleSouhaitee, TaillePoliceMinImp, TaillePoliceMaxImp, sens);
  EchangerEntierBorne(sac, optionsCle(noeud, "TailleMin"), TailleMin, TaillePoliceMinImp, TaillePoliceMaxImp, sens);
  sac.EchangerChaine(optionsCle(noeud, "Nom"), Nom, sens);
}

std::int32_t TMargesBase::MargeEnPixels(int cote, const TConvertisseurUnitesImp& c) const {
  // An unknown side measures nothing; the test also keeps the array index below in range.
  if (cote < 0 || cote > 3) return 0;
  const double v = Valeurs[static_cast<std::size_t>(cote)];
  // Left and right follow the horizontal resolution, top and bottom the vertical one, since a
  // device may have two different ones.
  const bool horizontal = cote == 0 || cote == 2;
  switch (Unite) {
    case impCentimetre: return horizontal ? c.CentimetresEnPixelsX(v) : c.CentimetresEnPixelsY(v);
    case impInch: return horizontal ? c.PoucesEnPixelsX(v) : c.PoucesEnPixelsY(v);
    // Pixels need no converter, only rounding to the nearest whole one: 2.5 gives 3.
    case impPixel: return ArrondiImp(std::floor(v + 0.5));
  }
  return 0;
}

double TMargesBase::ValeurEnMillimetres(bool horizontal, double valeur, const TConvertisseurUnitesImp& c) const {
  switch (Unite) {
    case impCentimetre: return valeur * 10;
    // Dividing inches by the inches in a centimetre gives centimetres, and ten times that gives
    // millimetres: 1 inch ends near 25.4.
    case impInch: return valeur / PoucesParCentimetre * 10;
    case impPixel:
      // These are pixels of the converter's device, so they are first brought to screen pixels and
      // then measured at the screen's scale.
      return horizontal ? c.PixelsEcranXEnMillimetres(c.PixelsVersEcranX(valeur))
                        : c.PixelsEcranYEnMillimetres(c.PixelsVersEcranY(valeur));
  }
  return 0;
}

double TMargesBase::MargeEnMillimetres(int cote, const TConvertisseurUnitesImp& c) const {
  if (cote < 0 || cote > 3) return 0;
  return ValeurEnMillimetres(cote == 0 || cote == 2, Valeurs[static_cast<std::size_t>(cote)], c);
}

// The bound depends on Unite, so the unit must be set before a value is read. The pixel bound uses
// a fixed resolution, as no converter is at hand then; it comes to roughly 47,000 pixels.
double TMargesBase::ValeurMax() const {
  switch (Unite) {
    case impCentimetre: return MargeMaxCentimetresImp;
    case impInch: return MargeMaxCentimetresImp * PoucesParCentimetre;
    case impPixel: return MargeMaxCentimetresImp * PoucesParCentimetre * 2400;
  }
  return 0;
}

// The side must be 0 to 3. Unite has no key here, so a number is taken in the unit the object
// already holds.
void TMargesBase::EchangerCote(TProprietes& sac, std::string_view cle, int cote, TSensEchange sens) {
  double& v = Valeurs[static_cast<std::size_t>(cote)];
  double lu = v;
  sac.EchangerExtended(cle, lu, sens);
  if (sens == seLire && lu >= 0 && lu <= ValeurMax()) v = lu;  // not a number fails both
}

std::pair<std::int32_t, std::int32_t> TRenduImage::GetTailleEcran(const TConvertisseurUnitesImp& c) const {
  // Format is unsigned, so this one test keeps the index within the three rows.
  if (Format <= 2)
    return {c.MillimetresEnPixelsEcranX(optionsFormats[Format][0]), c.MillimetresEnPixelsEcranY(optionsFormats[Format][1])};
  // A custom size is already in screen pixels and goes out unconverted.
  if (Format == 3) return {Largeur, Hauteur};
  return {0, 0};
}

std::pair<std::int32_t, std::int32_t> TRenduImage::GetTailleDixiemesMm(const TConvertisseurUnitesImp& c) const {
  // The table is in millimetres, hence the factor: A4 gives 2100 by 2970.
  if (Format <= 2) return {optionsFormats[Format][0] * 10, optionsFormats[Format][1] * 10};
  if (Format == 3)
    return {ArrondiImp(c.PixelsEcranXEnMillimetres(Largeur) * 10), ArrondiImp(c.PixelsEcranYEnMillimetres(Hauteur) * 10)};
  return {0, 0};
}

// ---- Targets

void TOptionsCibleImprimante::LireMargesPhysiques(const TConvertisseurUnitesImp& c, std::int32_t decalageX,
                                                  std::int32_t decalageY) {
  MargesPeripherique.Unite = impCentimetre;
  // Tenths of a millimetre become centimetres: 100 of them make 1 cm.
  MargesPeripherique.Gauche() = c.PixelsXEnDixiemesMm(decalageX) / 100;
  MargesPeripherique.Haut() = c.PixelsYEnDixiemesMm(decalageY) / 100;
  // Only the left and top offsets are given, so the border is taken as the same on the opposite
  // sides.
  MargesPeripherique.Droite() = MargesPeripherique.Gauche();
  MargesPeripherique.Bas() = MargesPeripherique.Haut();
}

void TOptionsCibleImprimante::Echanger(TProprietes& sac, TSensEchange sens) {
  sac.EchangerBooleen("CopiesTriees", CopiesTriees, sens);
  // The range is that of the 16-bit field, so the cast back loses nothing; 70000 is refused
  // instead of being cut to 4464. Copies and QualiteImpression have no key here.
  EchangerCodeBorne(sac, "FormatPapier", FormatPapier, 0, 0xFFFF, sens);
  sac.EchangerBooleen("NoirEtBlanc", NoirEtBlanc, sens);
}
void TOptionsCibleImprimante::LireProprietes(TProprietes& sac) { Echanger(sac, seLire); }
void TOptionsCibleImprimante::EcrireProprietes(TProprietes& sac) { Echanger(sac, seEcrire); }

void TOptionsCibleImage::EchangerImage(TProprietes& sac, TSensEchange sens) {
  // Older settings kept the picture keys in a node of their own; they are never written so.
  TProprietes* source = &sac;
  // Declared outside the test so that it lives as long as source, which may point to the bag it
  // gives.
  TypeValeurProp noeud;
  if (sens == seLire && sac.Trouver("ImageHTML", noeud) && noeud.Genre() == tvProprietes) source = noeud.Proprietes();
  EchangerCodeBorne(*source, "FormatDocument", RenduImage.Format, 0, 3, sens);
  std::int32_t l = RenduImage.Largeur, h = RenduImage.Hauteur;
  source->EchangerEntier("TailleDocumentPersonnaliseX", l, sens);
  source->EchangerEntier("TailleDocumentPersonnaliseY", h, sens);
  // The setters clamp instead of refusing: 2000 by 100 read from a bag becomes 1600 by 300. They
  // run on reading only, so writing never changes the fields.
  if (sens == seLire) RenduImage.SetLargeur(l), RenduImage.SetHauteur(h);
  EchangerCodeBorne(*source, "UniteDocumentPersonnalise", RenduImage.Unite, 0, 0xFF, sens);
}
void TOptionsCibleImage::Echanger(TProprietes& sac, TSensEchange sens) { EchangerImage(sac, sens); }
// Echanger is virtual, so a subclass that overrides it alone, such as TOptionsCiblePDF, has its
// own keys read and written through these two methods.
void TOptionsCibleImage::LireProprietes(TProprietes& sac) { Echanger(sac, seLire); }
void TOptionsCibleImage::EcrireProprietes(TProprietes& sac) { Echanger(sac, seEcrire); }

void TOptionsCibleEmail::Echanger(TProprietes& sac, TSensEchange sens) {
  EchangerImage(sac, sens);
  sac.EchangerBooleen("DocumentImprimable", DocumentImprimable, sens);
  sac.EchangerBooleen("ApercuDansEditeur", ApercuDansEditeur, sens);
  sac.EchangerBooleen("AjusterDansEditeur", AjusterDansEditeur, sens);
  EchangerCodeBorne(sac, "TypeDocument", TypeDocument, 0, 1, sens);
}
void TOptionsCibleEmail::LireProprietes(TProprietes& sac) {
  Echanger(sac, seLire);
  // Tested after the whole exchange, because either flag may have just come from the bag. Calling
  // Echanger directly does not apply this rule.
  if (!DocumentImprimable && !ApercuDansEditeur) DocumentImprimable = true;
}

void TOptionsCiblePDF::Echanger(TProprietes& sac, TSensEchange sens) {
  EchangerImage(sac, sens);
  sac.EchangerBooleen("UnDocumentParRessource", UnDocumentParRessource, sens);
  sac.EchangerBooleen("OuvertureDossier", OuvertureDossier, sens);
}

// ---- Report and printable

void TOptionsRapport::Echanger(TProprietes& sac, TSensEchange sens) {
  EchangerCodeBorne(sac, "Orientation", Orientation, 0, 1, sens);
  sac.EchangerBooleen("Page.AvecPied", AvecPied, sens);
  std::string pied = optionsJoindre(LignesPied);
  sac.EchangerChaine("Page.Pied", pied, sens);
  // Without the test, an absent key would still send the present lines through a join and a split,
  // and a foot made of one empty line would come back with no line.
  if (sens == seLire && sac.Existe("Page.Pied")) LignesPied = optionsLignes(pied);
  sac.EchangerBooleen("Page.Entete.NomBase", EnteteNomBase, sens);
  sac.EchangerBooleen("Page.Entete.NomEtablissement", EnteteNomEtablissement, sens);
  sac.EchangerBooleen("Page.Entete.NumPage", EnteteNumPage, sens);
  sac.EchangerBooleen("Page.Entete.Date", EnteteDate, sens);
  // The sides are numbered 0 left, 1 top, 2 right, 3 bottom, whatever the order of the keys here.
  Marges.EchangerCote(sac, "Page.Marges.Haut", 1, sens);
  Marges.EchangerCote(sac, "Page.Marges.Bas", 3, sens);
  Marges.EchangerCote(sac, "Page.Marges.Gauche", 0, sens);
  Marges.EchangerCote(sac, "Page.Marges.Droite", 2, sens);
  PolicePied.Echanger(sac, "PolicePied", sens);
}
bool TOptionsRapport::AEnTete() const {
  const auto rempli = [](const std::string& t) {
    // The cast matters where char is signed: the bytes of an accented letter would be negative and
    // count as blank.
    return std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
  };
  return EnteteDate || EnteteNumPage || (EnteteNomBase && rempli(TexteBase)) ||
         (EnteteNomEtablissement && rempli(TexteEtablissement));
}

void TOptionsRapport::LireProprietes(TProprietes& sac) { Echanger(sac, seLire); }
void TOptionsRapport::EcrireProprietes(TProprietes& sac) { Echanger(sac, seEcrire); }

TOptionsImprimable::TOptionsImprimable() : Titre(TexteRessource(RS_TitreNonPrecise)) {}

void TOptionsImprimable::Echanger(TProprietes& sac, TSensEchange sens) {
  // Every byte is accepted; TImprimable::EstBlocRenvois treats all values from 3 up alike.
  EchangerCodeBorne(sac, "GestionRenvois", GestionRenvois, 0, 0xFF, sens);
  Police.Echanger(sac, "Police", sens);
  sac.EchangerBooleen("EstRenvoisParBloc", EstRenvoisParBloc, sens);
  RenduTitre.Police.Echanger(sac, "RenduTitre.Police", sens);
  PoliceCommentaire.Echanger(sac, "PoliceCommentaire", sens);
}
void TOptionsImprimable::LireProprietes(TProprietes& sac) { Echanger(sac, seLire); }
void TOptionsImprimable::EcrireProprietes(TProprietes& sac) { Echanger(sac, seEcrire); }

// Font height plus the top and bottom inner margins, the same margins that
// TImprimable::AppliquerMarges takes off again before text is drawn.
std::int32_t TOptionsImprimable::HauteurLigne(const TConvertisseurUnitesImp& c, std::int32_t delta) const {
  return Police.GetTaillePixels(c, delta) + MargesInternes.MargeEnPixels(1, c) + MargesInternes.MargeEnPixels(3, c);
}

std::int32_t TOptionsImprimable::HauteurLigneCommentaire(const TConvertisseurUnitesImp& c, std::int32_t delta) const {
  return PoliceCommentaire.GetTaillePixels(c, delta) + MargesInternes.MargeEnPixels(1, c) +
         MargesInternes.MargeEnPixels(3, c);
}

// Three quarters of the smallest inner margin, in whole pixels and never under 1: margins of 9,
// 12, 9 and 12 give 27 / 4 = 6, and a margin of 0 gives 1.
std::int32_t TOptionsImprimable::RetraitTexte(const TConvertisseurUnitesImp& c) const {
  std::int32_t m = MargesInternes.MargeEnPixels(0, c);
  for (int cote = 1; cote < 4; ++cote) m = std::min(m, MargesInternes.MargeEnPixels(cote, c));
  return std::max<std::int32_t>(m * 3 / 4, 1);
}

}  // namespace brevanor
