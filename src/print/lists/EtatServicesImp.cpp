/*
 * Builds and prints the teachers' statement of services: typed rows of text cells are made first,
 * then drawn column by column. The dialog's contents pack options, colours, page size and an
 * address cutter into a context; ConstruireLignesFicheVS filters the teachers and
 * ConstruireFicheVSProfesseur appends each one's rows to the pages. The printable then looks up
 * each row's kind in the table of esForme to find which columns draw, how far they reach and which
 * option they need. Builder and drawing must agree on the rows: the block frames are sized from
 * the same options and address line count that decided which rows were added. PreparerDemande
 * hands the printable its options before drawing, and LignesListe sets the address width before
 * the rows are built.
 */
#include "print/lists/EtatServicesImp.h"

#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Etablissements.h"
#include "platform/Dates.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/FicheRenseignementImp.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableEtatServices, TImprimableListeRessources)

namespace {

// Options by their saving order.
enum : std::int32_t { optTel1, optTel2, optNaissance, optLieu, optInsee, optDiplome, optNote, optInspecteur,
                      // The values index OptionEtatServices through esOption, and the boxes
                      // further down carry the same numbers (optEmail is 12, as is the e-mail
                      // box). A value inserted in the middle would shift the zones' options
                      // against the boxes.
                      optEchelon, optCommentaire, optComplement, optSignature, optEmail };

// Cuts blanks and tabs at both ends. A text made of nothing else comes back empty, which is what
// lets esJoindre leave it out.
std::string esRogne(std::string_view t) {
  const std::size_t d = t.find_first_not_of(" \t");
  if (d == std::string_view::npos) return {};
  const std::size_t f = t.find_last_not_of(" \t");
  return std::string(t.substr(d, f - d + 1));
}

std::string esCle(const char* cle) { return TraduireOuCle(cle); }

// A date of 0 or below counts as not entered and prints as an empty cell.
std::string esDate(double d) { return d > 0 ? periodes::TexteDateCourte(d) : std::string(); }

// Non-empty parts joined by one blank.
std::string esJoindre(std::initializer_list<std::string> parties) {
  // Parts are tested for emptiness, not for blanks, so the callers here trim them with esRogne
  // first: "a", "", "b" gives "a b", whereas an untrimmed " " would add extra blanks.
  std::string r;
  for (const std::string& p : parties) {
    if (p.empty()) continue;
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

std::string esTexte(TNetBase* base, std::uint32_t p, TexteProfesseur champ) {
  return TAccesProfesseurs::Texte(base, p, champ);
}

// The discipline as its name, three blanks and its label; empty when both are.
std::string esDiscipline(TNetBase* base, std::uint32_t discipline) {
  // Number 0 and an unreadable record both give an empty cell. When just one of the two texts is
  // filled, the three blanks are still put between them.
  TypeDiscipline d;
  if (discipline == 0 || !TDiscipline::LireArticle(base, discipline, d)) return {};
  const std::string nom = LireTexteCourt(&d.Nom), libelle = LireTexteCourt(&d.Libelle);
  return nom.empty() && libelle.empty() ? std::string() : nom + "   " + libelle;
}

// A teacher without an information record gets the record as constructed, so the callers read its
// fields without testing for it first.
TypeInfosProfesseur esInfos(TNetBase* base, std::uint32_t professeur) {
  TypeInfosProfesseur a;
  if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, professeur); n != 0)
    (void)TInfosProfesseur::LireArticle(base, n, a);
  return a;
}

// The rows of one sheet: each one started with the defaults, its cells cut to their length.
class TConstructionFicheVS {
 public:
  // Holds the pages by reference: the rows go straight into the caller's list, which must outlive
  // this object.
  TConstructionFicheVS(TPagesListe& pages, std::uint32_t professeur) : Pages(pages), Professeur(professeur) {}
  // Sets each field the drawing relies on, so a row kind changes only what differs. The returned
  // reference is to be used before the next row is started, since the rows sit in a growing
  // vector.
  TLigneListeRessource& Debuter(std::int32_t sorte) {
    TLigneListeRessource& l = Pages.Ajouter();
    l.Sorte = sorte;
    l.Ressource = Professeur;
    l.GenreImp = GenreImpProfesseur;
    // The cells exist from the start, empty, so Cellule can write them in any order and the
    // drawing finds a text for the columns left unset.
    l.Textes.assign(CellulesFicheVS, std::string());
    l.Style = StyleGras;
    l.Fond = clWhite;
    l.Valeur = 0;  // the service-complement block
    l.Ligne = 1;   // the address lines
    return l;
  }
  void Blanche() { (void)Debuter(SorteBlancheFicheVS); }
  // Columns count from 1 as on the printed sheet, the vector from 0: column 3 is written to
  // Textes[2]. The column must lie between 1 and CellulesFicheVS. Cutting here keeps long free
  // texts, such as the comment, within the cell length.
  static void Cellule(TLigneListeRessource& l, std::size_t colonne, std::string_view texte) {
    l.Textes[colonne - 1] = CouperTexteListe(texte, LongueurCelluleFicheVS);
  }

 private:
  TPagesListe& Pages;
  std::uint32_t Professeur;
};

}  // namespace

// The teacher whose data presets the options: the first selected one that still exists, numbers of
// deleted teachers being skipped. With none left the table is walked instead, and 0 comes back
// when the walk meets nobody.
std::uint32_t ProfesseurReferenceEtatServices(TNetBase* base, const std::vector<std::uint32_t>& selectionnes) {
  for (std::uint32_t p : selectionnes)
    if (TAccesProfesseurs::Existe(base, p)) return p;
  std::uint32_t premier = 0;
  (void)TAccesProfesseurs::PourChaque(base, 2, [&](std::uint32_t p) {
    premier = p;
    return true;
  });
  return premier;
}

// Ticks an option when this teacher has something to print for it, so the preset follows one
// reference teacher while the options then apply to the whole run. With number 0 or an unreadable
// teacher the structure's own defaults are returned.
TOptionsEtatServices OptionsEtatServicesParDefaut(TNetBase* base, std::uint32_t professeur) {
  TOptionsEtatServices o;
  TypeProfesseur p;
  if (professeur == 0 || !TAccesProfesseurs::LireArticle(base, professeur, p)) return o;
  const TypeInfosProfesseur a = esInfos(base, professeur);
  const auto plein = [](const auto& texte) { return !LireTexteCourt(&texte).empty(); };
  o.Telephone1 = plein(a.NumeroTel1);
  o.Telephone2 = plein(a.NumeroTel2);
  o.DateNaissance = p.DateNaissance > 0;
  o.LieuNaissance = plein(p.LieuNaissance);
  o.NoInsee = plein(p.NumeroInsee);
  o.DiplomePlusEleve = plein(p.Diplome);
  o.NoteInspection = p.NoteInspection != 0;
  o.Inspecteur = plein(p.NomInspecteur);
  o.DateEntreeEchelon = p.DateEntreeEchelon > 0;
  o.PosteCommentaire = plein(p.Commentaire);
  o.ComplementService = p.DureeComplementaireService > 0;
  // The one option here not taken from the teacher's data: there is no stored value to look at, as
  // the signature is written on the paper.
  o.SignatureChefEtb = true;
  o.Email = plein(p.EMail);
  return o;
}

// The address on a single line: four address lines, postal code and town, trimmed, the empty ones
// dropped. Without an information record it is empty. Cutting it to the printed width is left to
// the context's CouperAdresse.
std::string TexteAdresseProfesseur(TNetBase* base, std::uint32_t professeur, IDonneesFicheRenseignement* donnees) {
  if (TInfosProfesseur::ChercherParProfesseur(base, professeur) == 0) return {};
  const TypeInfosProfesseur a = esInfos(base, professeur);
  // Owns the fallback source when the caller gives none. It is declared outside the if so that it
  // lives until the town's label has been read in the return.
  std::unique_ptr<TDonneesFicheRenseignementBase> propres;
  if (donnees == nullptr) donnees = (propres = std::make_unique<TDonneesFicheRenseignementBase>(base)).get();
  return esJoindre({esRogne(LireTexteCourt(&a.Adresse1)), esRogne(LireTexteCourt(&a.Adresse2)),
                    esRogne(LireTexteCourt(&a.Adresse3)), esRogne(LireTexteCourt(&a.Adresse4)),
                    esRogne(LireTexteCourt(&a.CodePostal)), esRogne(donnees->LibelleVille(a.Ville))});
}

// Chooses who gets a sheet. Mode 2 keeps the whole list in its order and ignores the e-mail
// options; the other modes need those options and give nobody without them.
std::vector<std::uint32_t> ProfesseursFicheVS(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                              std::uint8_t mode, const TOptionsCibleEmailZOK* email) {
  if (mode == 2 || email == nullptr) return mode == 2 ? professeurs : std::vector<std::uint32_t>{};
  std::vector<TRessourceAdresseImp> r;
  r.reserve(professeurs.size());
  // The filter works on addresses, so each number is paired with its e-mail text first and the
  // numbers that remain are taken out again afterwards.
  for (std::uint32_t p : professeurs) r.push_back({p, esTexte(base, p, TexteProfesseur::EMail)});
  FiltrerRessourcesAdresse(r, mode == 0, email->Mode, (email->Destinataires() & BitDestinataire(destAutres)) != 0);
  std::vector<std::uint32_t> gardes;
  for (const TRessourceAdresseImp& a : r) gardes.push_back(a.Numero);
  return gardes;
}

// Builds the rows of the whole run, one sheet per teacher kept by ProfesseursFicheVS. Numbers
// whose teacher no longer exists are passed over without leaving an empty sheet.
std::vector<TLigneListeRessource> ConstruireLignesFicheVS(const TContexteEtatServices& contexte,
                                                          const std::vector<std::uint32_t>& professeurs,
                                                          std::uint8_t mode, const TOptionsCibleEmailZOK* email) {
  TNetBase* base = contexte.Base;
  // Given back on every path, also when a sheet fails to build.
  TPositionGardee positionProfesseurs(TAccesProfesseurs::Table(base));
  // Pairs Garder with Rendre on the teaching window, so that Rendre is also called when an
  // exception leaves the function. The window is optional: with a null pointer neither call is
  // made.
  struct TMarque {
    IFenetreEnseignementImp* Fenetre;
    explicit TMarque(IFenetreEnseignementImp* f) : Fenetre(f) {
      if (Fenetre != nullptr) Fenetre->Garder();
    }
    ~TMarque() {
      if (Fenetre != nullptr) Fenetre->Rendre();
    }
  } marque(contexte.Fenetre);
  TPagesListe pages(contexte.LignesParPage, SorteBlancheFicheVS);
  for (std::uint32_t p : ProfesseursFicheVS(base, professeurs, mode, email))
    if (TAccesProfesseurs::Existe(base, p)) ConstruireFicheVSProfesseur(contexte, p, pages);
  // The explicit move is needed because a member of a local is not moved by itself on return;
  // without it the rows of the whole run would be copied.
  return std::move(pages.Lignes);
}

// Appends one sheet, top to bottom in printed order. The order and number of rows inside the three
// framed blocks (establishment, teacher, post) are counted again in DessinerCelluleFiche, so a row
// added or removed here needs the same change there. An unreadable teacher adds no row.
void ConstruireFicheVSProfesseur(const TContexteEtatServices& contexte, std::uint32_t professeur, TPagesListe& pages) {
  TNetBase* base = contexte.Base;
  const TOptionsEtatServices& o = contexte.Options;
  // Reading the main establishment below can move that table's current record; this puts it back
  // when the sheet is done.
  TPositionGardee positionEtablissements(TEtablissement::Table(base));
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, professeur, p)) return;
  TEnseignementProfesseur e;
  // Must run before the service rows: the detail lines, the activities, the totals and the formula
  // texts further down are read from this object.
  e.Calculer(base, professeur, contexte.Enseignement, false);
  const TypeInfosProfesseur a = esInfos(base, professeur);
  TypeEtablissement etablissement;
  (void)TEtablissement::Lire(base, TEtablissement::NumeroPrincipal(base), etablissement);
  // Keeps the fallback data source alive for the whole sheet; it is used for the school year and
  // again for the town in the address.
  std::unique_ptr<TDonneesFicheRenseignementBase> propres;
  IDonneesFicheRenseignement* donnees = contexte.Donnees;
  if (donnees == nullptr) donnees = (propres = std::make_unique<TDonneesFicheRenseignementBase>(base)).get();
  const std::string n = esJoindre({esRogne(TAccesProfesseurs::GetCivilite(base, professeur)),
                                   esRogne(LireTexteCourt(&p.Prenom)), esRogne(LireTexteCourt(&p.Nom))});
  // The school year is named after the calendar year of its first day: a first day in 2023 gives
  // "2023/2024".
  const std::int32_t y = donnees->PremierJourAnnee > 0 ? platform::DecoderDate(donnees->PremierJourAnnee).Annee : 0;
  const std::string annee = std::to_string(y) + "/" + std::to_string(y + 1);
  const auto carriere = [&](std::int32_t colonne) { return TexteColonneCarriere(base, professeur, colonne); };
  const auto texte = [&](TexteProfesseur champ) { return esTexte(base, professeur, champ); };
  // The background of the two total rows. In black and white it is silver because the drawing then
  // uses black ink; in colour it is the dark shade, under white text.
  const TColor fondTotaux = contexte.NoirEtBlanc ? clSilver : contexte.Couleurs.Sombre;

  TConstructionFicheVS f(pages, professeur);
  using C = TConstructionFicheVS;
  // Starts a row of a kind and fills the listed cells. It returns std::ref because a lambda with a
  // deduced return type would drop the reference and return a copy: a Fond or Valeur set on that
  // copy would never reach the page.
  const auto ligne = [&](std::int32_t sorte, std::initializer_list<std::pair<std::size_t, std::string>> cellules) {
    TLigneListeRessource& l = f.Debuter(sorte);
    for (const auto& [colonne, t] : cellules) C::Cellule(l, colonne, t);
    return std::ref(l);
  };

  // The title and the school year are each followed by a blank row on purpose: the drawing
  // stretches both cells one row down, over that blank.
  ligne(SorteTitreFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentETATDESSERVICESDE") + " " + n}});
  f.Blanche();
  ligne(SorteAnneeFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentANNEESCOLAIRE") + " " + annee}});
  f.Blanche();
  ligne(SorteSectionFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentETABLISSEMENT")}});
  ligne(SorteEtablissementFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentAnneescolaireMin")},
                                    {7, esCle("FicImpVSProfesseurFicheIdentCode")},
                                    {11, esCle("FicImpVSProfesseurFicheIdentEtablissementMin")}});
  // A row of values has its heading's kind plus SorteValeursDecalage, and its cells use the
  // heading's column numbers, so each value falls under its caption.
  ligne(SorteEtablissementFicheVS + SorteValeursDecalage,
        {{3, annee}, {7, LireTexteCourt(&etablissement.NumeroRNE)}, {11, LireTexteCourt(&etablissement.Nom)}});
  ligne(SorteEtablissementAdresseFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentTelephone")},
                                           {7, esCle("FicImpVSProfesseurFicheIdentAdresse")}});
  ligne(SorteEtablissementAdresseFicheVS + SorteValeursDecalage,
        {{3, LireTexteCourt(&etablissement.TelSecretariat)},
         {7, esJoindre({esRogne(LireTexteCourt(&etablissement.Adresse)), esRogne(LireTexteCourt(&etablissement.CP)),
                        esRogne(LireTexteCourt(&etablissement.Ville))})}});
  f.Blanche();
  ligne(SorteSectionFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentENSEIGNANT")}});
  // The address cut into its printed lines; none when it is empty.
  const std::string adresse = TexteAdresseProfesseur(base, professeur, donnees);
  // Without a cutter the address stays in one piece on a single row. An empty address leaves the
  // vector empty, so no address value row is added.
  std::vector<std::string> lignesAdresse;
  if (!adresse.empty()) lignesAdresse = contexte.CouperAdresse ? contexte.CouperAdresse(adresse)
                                                               : std::vector<std::string>{adresse};
  const std::string jeuneFille = LireTexteCourt(&a.NomJeuneFille);
  {
    // The maiden name's caption is printed only when there is a name to put under it. Ligne
    // carries the number of address rows to the drawing, because this row draws the teacher
    // block's frame and cannot see the rows below it.
    TLigneListeRessource& l = ligne(SorteNomFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentCivilitéNomPrenom")}});
    if (!jeuneFille.empty()) C::Cellule(l, 12, esCle("FicImpVSProfesseurFicheIdentNomdejeunefille"));
    l.Ligne = static_cast<std::int32_t>(lignesAdresse.size());
  }
  ligne(SorteNomFicheVS + SorteValeursDecalage, {{3, n}, {12, jeuneFille}});
  ligne(SorteAdresseFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentAdresse")},
                              {12, esCle("FicAffInfosProfesseurIdentTel1")},
                              {15, esCle("FicAffInfosProfesseurIdentTel2")}});
  // One row per address line. The telephone numbers and the SMS mark belong to the first of them;
  // the following rows carry address text alone.
  for (std::size_t i = 0; i < lignesAdresse.size(); ++i) {
    TLigneListeRessource& l = ligne(SorteAdresseFicheVS + SorteValeursDecalage, {{3, lignesAdresse[i]}});
    if (i > 0) continue;
    C::Cellule(l, 12, LireTexteCourt(&a.NumeroTel1));
    C::Cellule(l, 15, LireTexteCourt(&a.NumeroTel2));
    l.Marque = p.AccepteSMS != 0;
  }
  // The pair of rows is added as soon as one of its options is on; the cells of the options that
  // are off are left out at drawing time by their zones. The frame height tests this same
  // condition and must keep doing so.
  if (o.DateNaissance || o.LieuNaissance || o.Email) {
    ligne(SorteNaissanceFicheVS, {{3, esCle("FicAffInfosProfesseurIdentDateNaissance")},
                                  {6, esCle("FicAffInfosProfesseurIdentLieuNaissance")},
                                  {12, esCle("FicAffInfosProfesseurIdentEmail")}});
    ligne(SorteNaissanceFicheVS + SorteValeursDecalage,
          {{3, esDate(p.DateNaissance)}, {6, LireTexteCourt(&p.LieuNaissance)}, {12, LireTexteCourt(&p.EMail)}});
  }
  // Same rule as for the birth rows, with the same counterpart in the frame height.
  if (o.DiplomePlusEleve || o.NoInsee) {
    ligne(SorteDiplomeFicheVS, {{3, esCle("FicAffInfosProfesseurIdentDiplome")},
                                {12, esCle("FicImpVSProfesseurFicheIdentNumeroINSEE")}});
    ligne(SorteDiplomeFicheVS + SorteValeursDecalage,
          {{3, LireTexteCourt(&p.Diplome)}, {12, LireTexteCourt(&p.NumeroInsee)}});
  }
  ligne(SorteInspectionFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentDisciplinederecrutement")},
                                 {12, esCle("FicImpVSProfesseurFicheIdentDatedederniereinspection")},
                                 {14, esCle("FicImpVSProfesseurFicheIdentNoteInspection")},
                                 {15, esCle("FicImpVSProfesseurFicheIdentInspecteur")}});
  {
    // The inspection mark is shown only next to an inspection date, so the date is fetched first
    // and decides both cells.
    const std::string dateInspection = carriere(ColonneCarriereDateInspection);
    ligne(SorteInspectionFicheVS + SorteValeursDecalage,
          {{3, esDiscipline(base, a.Discipline)},
           {12, dateInspection},
           {14, dateInspection.empty() ? std::string() : texte(TexteProfesseur::NoteInspection)},
           {15, LireTexteCourt(&p.NomInspecteur)}});
  }
  ligne(SorteAffectationFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentDatedaffectation")},
                                  {5, esCle("FicImpVSProfesseurFicheIdentModalitedaffectation")},
                                  {12, esCle("FicImpVSProfesseurFicheIdentModalitedeservice")}});
  ligne(SorteAffectationFicheVS + SorteValeursDecalage,
        {{3, carriere(ColonneCarriereDateAffectation)},
         {5, carriere(ColonneCarriereModaliteAffectation)},
         {12, carriere(ColonneCarriereModaliteService)}});
  // Column 12 has two uses. With the option on it shows the date of entry into the step, and
  // column 14 the step itself; with it off the step moves to column 12, and column 14, filled all
  // the same, is not drawn because its zone needs that option.
  ligne(SorteGradeFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentDatedentreeengrade")},
                            {5, esCle("FicImpVSProfesseurFicheIdentGrade")},
                            {12, esCle(o.DateEntreeEchelon ? "FicAffInfosProfesseurDateEntreeEchelon"
                                                           : "FicImpVSProfesseurFicheIdentEchelon")},
                            {14, esCle("FicImpVSProfesseurFicheIdentEchelon")}});
  {
    // Step 0 stands for none and leaves the cell empty instead of printing a 0.
    const std::string echelon = a.EchelonGrade == 0 ? std::string() : std::to_string(a.EchelonGrade);
    ligne(SorteGradeFicheVS + SorteValeursDecalage,
          {{3, carriere(ColonneCarriereDateGrade)},
           {5, carriere(ColonneCarriereGrade)},
           {12, o.DateEntreeEchelon ? esDate(p.DateEntreeEchelon) : echelon},
           {14, echelon}});
  }
  f.Blanche();
  ligne(SorteSectionFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentPOSTE")}});
  ligne(SortePosteFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentDiscipline")},
                            {9, esCle("FicImpVSProfesseurFicheIdentFonction")}});
  ligne(SortePosteFicheVS + SorteValeursDecalage,
        {{3, esDiscipline(base, p.Discipline)}, {9, carriere(ColonneCarriereFonction)}});
  ligne(SorteSupportFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentSupportStatut/Nature")},
                              {9, esCle("FicImpVSProfesseurFicheIdentStatut")},
                              {15, esCle("FicImpVSProfesseurFicheIdentApport")}});
  {
    // The nature is appended only when one is set, so a support without it does not end in a lone
    // slash.
    std::string support = TInfosProfesseur::TexteSupport(a.Support);
    if (a.NatureSupport != 0) support += " / " + carriere(ColonneCarriereNatureSupport);
    ligne(SorteSupportFicheVS + SorteValeursDecalage,
          {{3, support}, {9, TAccesProfesseurs::GetStatut(base, professeur)}, {15, e.TexteApport()}});
  }
  // These two rows lengthen the post block; the frame there grows from four rows to six under the
  // same option.
  if (o.PosteCommentaire) {
    ligne(SorteCommentaireFicheVS, {{3, esCle("FicImpVSProfesseurFicheIdentPosteCommentaire")}});
    ligne(SorteCommentaireFicheVS + SorteValeursDecalage, {{3, LireTexteCourt(&p.Commentaire)}});
  }
  f.Blanche();
  ligne(SorteSectionFicheVS, {{1, esCle("FicImpVSProfesseurFicheIdentSERVICEDENSEIGNEMENT")}});
  ligne(SorteTitresServiceFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentCode")},
                                    {5, esCle("FicImpVSProfesseurFicheIdentMatière")},
                                    {10, esCle("FicImpVSProfesseurFicheIdentClasse/Gr.")},
                                    {15, esCle("FicImpVSProfesseurFicheIdentEff")},
                                    {16, esCle("FicImpVSProfesseurFicheIdentHens")},
                                    {17, esCle("FicImpVSProfesseurFicheIdentTaux")},
                                    {18, esCle("FicImpVSProfesseurFicheIdentHPond")}});
  // Columns 2, 5, 10 and 15 to 18 are the first columns of the service zones in esForme. A text
  // put in another column would be stored but never drawn.
  for (std::size_t i = 0; i < e.Lignes.size(); ++i)
    ligne(SorteLigneServiceFicheVS, {{2, e.TexteDetail(base, i, 1)},
                                     {5, e.TexteDetail(base, i, 2)},
                                     {10, e.TexteDetail(base, i, 3)},
                                     {15, e.TexteDetail(base, i, 4)},
                                     {16, e.TexteDetail(base, i, 5)},
                                     {17, e.TexteDetail(base, i, 6)},
                                     {18, e.TexteDetail(base, i, 7)}});
  // The totals stand in columns 16 and 18, under the hours and the weighted hours they add up; the
  // rate in column 17 has no total. The background is set through the reference, after Debuter has
  // made it white.
  ligne(SorteTotalServiceFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentTotalDesHeuresDEnseignement")},
                                   {16, HeuresEtMinutes(e.TotalHeuresEnseignement)},
                                   {18, HeuresEtMinutes(e.TotalHeuresPonderation)}})
      .get()
      .Fond = fondTotaux;
  ligne(SorteTitreActivitesFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentActivitescomplementairespersonnelles")},
                                     {16, esCle("FicImpVSProfesseurFicheIdentHeures")}});
  for (std::size_t r = 0; r < e.RelationsAHE.size(); ++r)
    ligne(SorteActiviteFicheVS, {{2, e.TexteAHE(base, r, 1)}, {16, e.TexteAHE(base, r, 2)}});
  // The total takes in the discharge hours as well as the complementary activities listed above
  // it.
  ligne(SorteTotalActivitesFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentTotaldesheurescomplementaires")},
                                     {16, HeuresEtMinutes(e.AHE + e.Decharge)}})
      .get()
      .Fond = fondTotaux;
  f.Blanche();
  // The complement reuses the row kinds of the activities, so Valeur 1 is what tells the two
  // apart. The drawing tests it against the printable's options and skips such rows when the
  // complement is not asked for.
  if (o.ComplementService) {
    ligne(SorteTitreActivitesFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentComplementAutreEtab")},
                                       {16, esCle("FicImpVSProfesseurFicheIdentHeures")}})
        .get()
        .Valeur = 1;
    ligne(SorteActiviteFicheVS,
          {{2, texte(TexteProfesseur::EtablissementVS)}, {16, e.TexteDureeComplementaire()}})
        .get()
        .Valeur = 1;
    f.Blanche();
  }
  ligne(SorteFormuleHSAFicheVS, {{2, e.TexteDefinitionHSA() + " ,  " + e.TexteDefinitionHSASuite()}});
  ligne(SorteStatutHSAFicheVS, {{2, e.TexteHSA()}});
  f.Blanche();
  // Both captions are stored whatever the options; the head's is held back at drawing time by its
  // zone, while the teacher's has no option.
  ligne(SorteSignaturesFicheVS, {{2, esCle("FicImpVSProfesseurFicheIdentDateetSignatureChefEtablissement")},
                                 {12, esCle("FicImpVSProfesseurFicheIdentDateetSignaturedelenseignant")}});
  // Closes the page after the last row of the sheet, before the caller goes on to the next
  // teacher.
  pages.CompleterPage();
}

// ---- The printable

namespace {

constexpr std::uint8_t tousCotesEs = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// A drawn cell of a kind: its columns, the rows it spans below, the option it needs (-1: none),
// the rectangle inset, its alignment, a frame without text.
struct TZoneFicheVS {
  std::int8_t Colonne, Derniere;
  std::int8_t Option = -1;
  bool Retrait = true;
  // 0 aligns to the left; the vertical centring is added when the text is drawn.
  std::uint32_t Alignement = 0;
};

// How a kind of row is drawn: its zones, borders round each zone, white ink in colour printing,
// bold allowed, block frame. The table below fills it by position, so a new member belongs at the
// end.
struct TFormeSorteFicheVS {
  std::vector<TZoneFicheVS> Zones;
  bool Bordures = false, Blanc = false, Gras = true;
  // The frame over columns 2 to 18 (rows below it: FicheVS's own rule).
  bool Cadre = false;
};

// The shape of a kind, from a table built on first use and indexed by the kind. The blank kind
// sizes the table, so it must stay the highest value, the headings' kinds plus the offset
// included. A kind given no entry has no zones and draws nothing.
const TFormeSorteFicheVS& esForme(std::int32_t sorte) {
  using Z = TZoneFicheVS;
  static const std::vector<TFormeSorteFicheVS> formes = [] {
    std::vector<TFormeSorteFicheVS> f(SorteBlancheFicheVS + 1);
    f[SorteTitreFicheVS] = {{Z{1, 18, -1, false, DT_CENTER}}};
    f[SorteAnneeFicheVS] = {{Z{1, 18, -1, false}}};
    f[SorteSectionFicheVS] = {{Z{1, 18, -1, false}}};
    // The head's half depends on the signature option, the teacher's half does not; switching the
    // option off leaves the right half where it is.
    f[SorteSignaturesFicheVS] = {{Z{2, 11, optSignature, false}, Z{12, 18, -1, false}}};
    const std::vector<Z> etab{{3, 6}, {7, 10}, {11, 18}};
    // The last true asks for the block frame, carried by the first row of the block only. Kinds
    // with a frame start their zones at column 3, since column 2 draws the frame and then returns
    // without any text.
    f[SorteEtablissementFicheVS] = {etab, false, false, true, true};
    f[SorteEtablissementFicheVS + SorteValeursDecalage] = {etab};
    f[SorteEtablissementAdresseFicheVS] = f[SorteEtablissementAdresseFicheVS + SorteValeursDecalage] = {{{3, 6}, {7, 18}}};
    const std::vector<Z> nom{{3, 11}, {12, 18}};
    f[SorteNomFicheVS] = {nom, false, false, true, true};
    f[SorteNomFicheVS + SorteValeursDecalage] = {nom};
    f[SorteAdresseFicheVS] = f[SorteAdresseFicheVS + SorteValeursDecalage] = {
        {{3, 11}, {12, 14, optTel1}, {15, 18, optTel2}}};
    f[SorteNaissanceFicheVS] = f[SorteNaissanceFicheVS + SorteValeursDecalage] = {
        {{3, 5, optNaissance}, {6, 11, optLieu}, {12, 18, optEmail}}};
    f[SorteDiplomeFicheVS] = f[SorteDiplomeFicheVS + SorteValeursDecalage] = {{{3, 11, optDiplome}, {12, 18, optInsee}}};
    f[SorteInspectionFicheVS] = f[SorteInspectionFicheVS + SorteValeursDecalage] = {
        {{3, 11}, {12, 13, optNote}, Z{14, 14, optNote, false}, {15, 18, optInspecteur}}};
    f[SorteAffectationFicheVS] = f[SorteAffectationFicheVS + SorteValeursDecalage] = {{{3, 4}, {5, 11}, {12, 18}}};
    // The zone of columns 12 and 13 has no option because its content changes with it, while the
    // step in column 14 appears only with the date option.
    f[SorteGradeFicheVS] = f[SorteGradeFicheVS + SorteValeursDecalage] = {
        {{3, 4}, {5, 11}, {12, 13}, Z{14, 14, optEchelon, true, DT_CENTER}}};
    const std::vector<Z> poste{{3, 8}, {9, 18}};
    f[SortePosteFicheVS] = {poste, false, false, true, true};
    f[SortePosteFicheVS + SorteValeursDecalage] = {poste};
    f[SorteSupportFicheVS] = f[SorteSupportFicheVS + SorteValeursDecalage] = {{{3, 8}, {9, 14}, {15, 18}}};
    f[SorteCommentaireFicheVS] = f[SorteCommentaireFicheVS + SorteValeursDecalage] = {{{3, 18, optCommentaire}}};
    const std::vector<Z> service{Z{2, 4, -1, false},   Z{5, 9, -1, false},   Z{10, 14, -1, false},
                                 Z{15, 15, -1, false}, Z{16, 16, -1, false}, Z{17, 17, -1, false},
                                 Z{18, 18, -1, false}};
    f[SorteTitresServiceFicheVS] = {service};
    std::vector<Z> lignes = service;
    // From index 3 on the zones are columns 15 to 18, the figures, aligned to the right; code,
    // subject and class keep the left.
    for (std::size_t i = 3; i < lignes.size(); ++i) lignes[i].Alignement = DT_RIGHT;
    f[SorteLigneServiceFicheVS] = {lignes, true, false, false};
    // Borders and white ink: the text stands on the totals' background chosen by the builder.
    f[SorteTotalServiceFicheVS] = {{Z{2, 15, -1, false}, Z{16, 16, -1, false, DT_RIGHT}, Z{17, 17, -1, false, DT_RIGHT},
                                    Z{18, 18, -1, false, DT_RIGHT}},
                                   true, true};
    f[SorteTitreActivitesFicheVS] = {{Z{2, 15, -1, false}, Z{16, 16, -1, false}}};
    f[SorteActiviteFicheVS] = {{Z{2, 15, -1, false}, Z{16, 16, -1, false, DT_RIGHT}}, true};
    f[SorteTotalActivitesFicheVS] = {{Z{2, 15, -1, false}, Z{16, 16, -1, false, DT_RIGHT}}, true, true};
    f[SorteFormuleHSAFicheVS] = {{Z{2, 10, -1, false}}};
    f[SorteStatutHSAFicheVS] = {{Z{2, 10, -1, false}}, true};
    return f;
  }();
  // A kind outside the table is brought to its nearest end instead of reading past it: a negative
  // one to 0, one too large to the blank kind.
  return formes[static_cast<std::size_t>(std::clamp(sorte, 0, static_cast<std::int32_t>(SorteBlancheFicheVS)))];
}

// Whether a zone is to be drawn. A negative option means no condition; without options only such
// zones appear.
bool esOption(const TOptionsEtatServices* o, std::int32_t option) {
  if (option < 0) return true;
  if (o == nullptr) return false;
  // OptionEtatServices gives a pointer into an options object it may modify, hence the copy of the
  // constant one. The value is read in the return, while the copy still exists.
  TOptionsEtatServices c = *o;
  return *OptionEtatServices(c, static_cast<std::size_t>(option));
}

}  // namespace

// Shares the printable width out by weights: 50 for column 1, 40 for column 2, 110 for the others.
// With a printable width of 190 the unit is 1 and the widths are 50, 40 and 110. No column has a
// heading; the sheet's captions are ordinary rows.
void TImprimableEtatServices::DefinirColonnes() {
  const double unite = LargeurImprimable() * 10 / 1900;
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(CellulesFicheVS); ++k) {
    const std::int32_t poids = k == 1 ? 50 : (k == 2 ? 40 : 110);
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          // The test for a current row is required here, as DessinerCelluleFiche dereferences it
          // at once.
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCelluleFiche(k, ligne, r, cv);
        },
        static_cast<std::int32_t>(poids * unite));
  }
}

// Called for each column of a row. The column that opens a zone draws the whole zone, stretched to
// its last column; the columns inside a zone find none of their own and draw nothing, so they do
// not paint over it.
void TImprimableEtatServices::DessinerCelluleFiche(std::int32_t colonne, std::int32_t ligne, const TRect& cellule,
                                                   TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  const std::int32_t sorte = l.Sorte;
  if (sorte == SorteBlancheFicheVS || sorte < 0) return;
  const TFormeSorteFicheVS& forme = esForme(sorte);
  const TOptionsEtatServices* o = Options;
  const bool complement = o != nullptr && o->ComplementService;
  if (l.Valeur == 1 && (sorte == SorteTitreActivitesFicheVS || sorte == SorteActiviteFicheVS) && !complement) return;
  const TOptionsImprimableOldListe& oo = GetOptionsOldListe();
  // The last row of the page, header rows counted: 2 header rows and 60 rows per page give 61.
  // Frames and stretched cells stop there instead of running below the page.
  const std::int32_t derniere = oo.NombreLignesEnTete + oo.NombreLignesParPage - 1;
  const auto etendreLignes = [&](TRect& r, std::int32_t k) { EtendueLignes(r, ligne, std::min(ligne + k, derniere)); };
  // The block frame, drawn by column 2 over the rows of its block.
  if (forme.Cadre && colonne == 2) {
    // The rows below the first one. The establishment block has four rows, two captions and two of
    // values, hence 3; the post block has the same until the comment adds two.
    std::int32_t k = 3;
    if (sorte == SorteNomFicheVS) {
      k = (o != nullptr && (o->DiplomePlusEleve || o->NoInsee)) ? 11 : 9;
      if (o != nullptr && (o->DateNaissance || o->LieuNaissance || o->Email)) k += 2;
      k += l.Ligne - 1;
    } else if (sorte == SortePosteFicheVS && o != nullptr && o->PosteCommentaire) {
      k = 5;
    }
    TRect r = cellule;
    EtendueColonnes(r, 2, 18);
    etendreLignes(r, std::max(k, 0));
    DessinerBordures(c, r, clBlack, tousCotesEs);
    return;
  }
  const auto zone = std::find_if(forme.Zones.begin(), forme.Zones.end(),
                                 [&](const TZoneFicheVS& z) { return z.Colonne == colonne; });
  if (zone == forme.Zones.end() || !esOption(o, zone->Option)) return;
  TRect r = cellule;
  EtendueColonnes(r, zone->Colonne, zone->Derniere);
  // Title and year take the height of two rows; the row underneath is blank and draws nothing over
  // them.
  if (sorte == SorteTitreFicheVS || sorte == SorteAnneeFicheVS) etendreLignes(r, 1);
  // Keeps the background and the text one unit inside, so that they do not cover the block frame
  // running along the zone's edge.
  if (zone->Retrait) r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  // The text's font: kinds 3 to 18 never bold, 4 to 18 in size 6; the title one point larger.
  const bool gras = forme.Gras && !(sorte >= SorteSignaturesFicheVS && sorte <= SorteFormuleHSAFicheVS) &&
                    (l.Style & StyleGras) != 0;
  // White ink needs the dark background of the totals; in black and white that background is
  // silver, so the ink stays black.
  const TColor encre = forme.Blanc && !EstNoirEtBlanc() ? clWhite : clBlack;
  // Sets the font afresh for the cell, so the size changes that follow must come after it; they
  // start from its size and do not add up from cell to cell.
  AppliquerPolice(c, encre, gras ? StyleGras : 0);
  if (sorte == SorteTitreFicheVS) c.Police.SetTaille(c.Police.Taille() + 1);
  else if (sorte >= SorteEtablissementFicheVS && sorte <= SorteFormuleHSAFicheVS) c.Police.SetTaille(6);
  // The background fills the rectangle, so it has to come before the text and the borders.
  DessinerFond(c, r, true, l.Fond);
  const std::size_t i = static_cast<std::size_t>(colonne - 1);
  const std::string_view texte = i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view();
  DessinerTexte(c, r, ".", true, zone->Alignement | DT_VCENTER, texte);
  // The SMS box shares the second telephone's cell, starting at its middle. It appears only beside
  // a number, and, through the zone's option, only when that number is printed.
  if (sorte == SorteAdresseFicheVS + SorteValeursDecalage && colonne == 15 && !texte.empty())
    DessinerCaseSMS(c, r, l.Marque, r.Left + (r.Right - r.Left) / 2);
  if (forme.Bordures) DessinerBordures(c, r, clBlack, tousCotesEs);
}

// Draws the box, its caption and, when accepted, the tick. The square's side is the cell height
// less 3 above and 3 below; a cell of height 6 or less has no room and gets nothing.
void TImprimableEtatServices::DessinerCaseSMS(TCanevasImp& c, const TRect& r, bool accepte, std::int32_t x) {
  const std::int32_t h = r.Hauteur() - 6;
  if (h <= 0) return;
  const TRect carre{x, r.Top + 3, x + h, r.Bottom - 3};
  DessinerBordures(c, carre, clBlack, tousCotesEs);
  // The caption is set in a smaller regular font, at least size 1; the previous font is kept and
  // put back for whoever draws next.
  const TPoliceImp avant = c.Police;
  AppliquerPolice(c, clBlack, 0);
  c.Police.SetTaille(std::max(avant.Taille() - 1, 1));
  DessinerTexte(c, TRect{x + h + 5, r.Top, r.Right, r.Bottom}, "", false, DT_VCENTER,
                TraduireOuCle("FicAffInfosProfesseurSMS"));
  c.Police = avant;
  if (!accepte) return;
  const TStyloImp stylo = c.Stylo;
  c.Stylo.Couleur = clBlack;
  c.Stylo.Epaisseur = 2;
  // Two strokes whose points are fractions of the side. For a height of 30, h is 24: from x + 4,
  // half way down the square, to x + 9 near its bottom, then up to x + 20 near its top.
  c.Ligne(x + h / 6, r.Top + 3 + h / 2, x + 3 * h / 8, r.Bottom - 3 - h / 10);
  c.Ligne(x + 3 * h / 8, r.Bottom - 3 - h / 10, x + 5 * h / 6, r.Top + 3 + h / 10);
  // Puts back the pen's colour; the width is set to 1 whatever it was before.
  c.Stylo = stylo;
  c.Stylo.Epaisseur = 1;
}

}  // namespace brevanor

// ---- The dialog's contents

namespace brevanor {

namespace {

using TGMes = IContenuListeRessource::TGroupeMembre;
using TOMes = IContenuListeRessource::TOptionMembre;
constexpr auto CaseEs = IContenuListeRessource::TGenreControleMembre::Case;

constexpr TGMes groupesEtatServices[] = {{"GroupBoxContenu", "WinImpressionContenu", 8, 8, 520}};
// The thirteen boxes in two columns, in the saving order.
constexpr TOMes esCase(std::int32_t i, const char* nom) {
  // Seven boxes in the left column, the rest in the right one, 20 apart: box 8 is at 266, 40. The
  // last value is the number ValeurOption receives for the box. The caption key stays null here
  // and is filled in by esOptionsAvecTextes.
  return {CaseEs, nom, nullptr, 0, i < 7 ? 12 : 266, 20 + 20 * (i % 7), 244, i};
}
// The position in the array must equal the number given to esCase, since the caption keys are
// matched by position and the option values by number.
const TOMes optionsEtatServices[] = {
    esCase(0, "CheckBoxTelephone1"),        esCase(1, "CheckBoxTelephone2"),
    esCase(2, "CheckBoxDateNaissance"),     esCase(3, "CheckBoxLieuNaissance"),
    esCase(4, "CheckBoxNoInsee"),           esCase(5, "CheckBoxDiplomePlusEleve"),
    esCase(6, "CheckBoxNoteInspection"),    esCase(7, "CheckBoxInspecteur"),
    esCase(8, "CheckBoxDateEntreeEchelon"), esCase(9, "CheckBoxPosteCommentaire"),
    esCase(10, "CheckBoxComplementService"), esCase(11, "CheckBoxSignatureChefEtb"),
    esCase(12, "CheckBoxEmail")};

// The boxes with their captions' keys.
const std::array<TOMes, NombreOptionsEtatServices>& esOptionsAvecTextes() {
  // Built on the first call and shared by later dialogs. The loop runs to
  // NombreOptionsEtatServices, which must not exceed the thirteen boxes above, and
  // ClesTextesOptionsEtatServices must follow their order.
  static const std::array<TOMes, NombreOptionsEtatServices> options = [] {
    std::array<TOMes, NombreOptionsEtatServices> o{};
    for (std::size_t i = 0; i < o.size(); ++i) {
      o[i] = optionsEtatServices[i];
      o[i].CleTexte = ClesTextesOptionsEtatServices[i];
    }
    return o;
  }();
  return options;
}

}  // namespace

// Filled by position: the values must keep the order of the structure's members.
const TDeclarationListeRessource DeclarationEtatServices{
    "TFicheImpVSProfesseurFicheIdent",
    0,
    0,
    "",
    "FicImpVSProfesseurFicheIdentImpressionFicheProf",
    553,
    708,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    nullptr,
};

// The sources may be null, in which case the counts are 0 and no teacher is listed. The pointers
// are kept as they are, so what they point to must outlive the contents.
TContenuEtatServicesImp::TContenuEtatServicesImp(TNetBase* base, ISourcesRessourcesImp* sources,
                                                 TOptionsEnseignementProfesseur enseignement,
                                                 IFenetreEnseignementImp* fenetre)
    : TContenuMembreListe(base, groupesEtatServices, esOptionsAvecTextes()), Sources(sources),
      Enseignement(enseignement), Fenetre(fenetre) {}

// One total per choice of the dialog. A negative total is raised to 0 before the conversion, which
// would otherwise turn it into a huge unsigned count.
std::array<std::uint32_t, 3> TContenuEtatServicesImp::Comptes() {
  std::array<std::uint32_t, 3> n{};
  if (Sources == nullptr) return n;
  TNombresParChoix nombres;
  TListeRessourcesImp::CompterRessources(*Sources, ChoixListeImpProfesseurs, true, nombres);
  for (std::size_t i = 0; i < 3; ++i) n[i] = static_cast<std::uint32_t>(std::max(TotalRessources(nombres[i]), 0));
  return n;
}

// The teachers of a choice, in the order of the filled table. A choice outside 0 to 2 is brought
// to the nearest one, and entries of another kind than teacher are dropped, as a sheet can be
// built for teachers alone.
std::vector<std::uint32_t> TContenuEtatServicesImp::Professeurs(std::int32_t choix) {
  std::vector<std::uint32_t> r;
  if (Sources == nullptr) return r;
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(*Sources, ChoixListeImpProfesseurs,
                                    static_cast<std::uint8_t>(std::clamp(choix, 0, 2)), &table);
  for (std::int32_t i = 0; i < table.Nombre(); ++i)
    if (table.GetGenre(i) == GenreImpProfesseur) r.push_back(table.GetNumero(i));
  return r;
}

// Returns the address of the option itself, so a box writes straight into Options, which the
// printable also reads. A negative number has no option; it is stopped here because the conversion
// would make it a very large index.
bool* TContenuEtatServicesImp::ValeurOption(std::int32_t valeur) {
  return valeur >= 0 ? OptionEtatServices(Options, static_cast<std::size_t>(valeur)) : nullptr;
}

// The order matters: the presets from the reference teacher replace Options entirely, and the bag
// is read over them afterwards. The other way round the saved choices would be lost.
void TContenuEtatServicesImp::LireOptions(const TProprietes* sac) {
  std::vector<std::uint32_t> selection;
  if (Sources != nullptr)
    for (const TEntreeRessourceImp& e : Sources->Liste(ChoixListeImpProfesseurs, 0)) selection.push_back(e.Numero);
  Options = OptionsEtatServicesParDefaut(Base, ProfesseurReferenceEtatServices(Base, selection));
  LireOptionsEtatServices(sac, Options);
}

void TContenuEtatServicesImp::PreparerDemande(TDemandeListeRessource&) {
  // The printable keeps a pointer and not a copy, so it sees later changes of the boxes; these
  // contents must therefore stay alive as long as it draws.
  if (Imprimable != nullptr) Imprimable->Options = &Options;
  if (Rapport == nullptr) return;
  // The sheet is its own title: no page title, the report named after the statements.
  Rapport->Options().TitreRapport = TraduireOuCle("FicheImpVSProfesseurFicheIdentEtatsServices");
  Rapport->GetOptionsListe().AvecTitre = false;
  Rapport->GetOptionsListe().Titre.clear();
}

std::vector<TLigneListeRessource> TContenuEtatServicesImp::LignesListe(std::int32_t choix) {
  // The width for cutting the address: 880 of the 1900 units that DefinirColonnes shares out, then
  // divided by 10 for centimetres. A printable width of 190 gives 88 before that division. It is
  // less than the 990 units of columns 3 to 11, where the address is printed.
  if (Imprimable != nullptr) LargeurAdresseCm = Imprimable->LargeurImprimable() * 880 / 1900 / 10;
  // Mode 2 takes the teachers of the choice without looking at their e-mail addresses.
  return Lignes(choix, 2, nullptr);
}

// Gathers the context from the dialog and the printable and builds the rows. Without a printable
// there is no page size or colour mode to build for, and the list is empty.
std::vector<TLigneListeRessource> TContenuEtatServicesImp::Lignes(std::int32_t choix, std::uint8_t mode,
                                                                  const TOptionsCibleEmailZOK* email) {
  if (Imprimable == nullptr) return {};
  TContexteEtatServices k;
  k.Base = Base;
  k.Options = Options;
  k.Enseignement = Enseignement;
  k.LignesParPage = Imprimable->LignesParPage;
  k.NoirEtBlanc = Imprimable->EstNoirEtBlanc();
  k.Couleurs = Couleurs;
  k.Fenetre = Fenetre;
  std::unique_ptr<TMesureListe> mesure;
  // Cutting needs a report to measure on and a width set beforehand by LignesListe; otherwise
  // CouperAdresse stays unset and the address takes a single row.
  if (Rapport != nullptr && LargeurAdresseCm > 0) {
    // In the list font, bold, on the current target's measuring page.
    mesure = std::make_unique<TMesureListe>(*Rapport);
    // Captures the local measure by reference. This holds because the context is used up by the
    // call in the return, before the measure is destroyed; the function must not be stored beyond
    // it.
    k.CouperAdresse = [&mesure, this](const std::string& adresse) {
      return mesure->Decouper(adresse, LargeurAdresseCm, true);
    };
  }
  return ConstruireLignesFicheVS(k, Professeurs(choix), mode, email);
}

}  // namespace brevanor
