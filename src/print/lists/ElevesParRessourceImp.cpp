/*
 * Prints lists of students for groups, classes and class parts, and holds the rules of the dialog
 * and e-mails around them. Commencer turns the table of resources into one list per resource or a
 * single merged list, whose students are gathered and sorted as it is built. Headings and rows are
 * then drawn from the current list, whose LigneCourante carries the position from one page to the
 * next. The rest filters the column catalogue, settles the check boxes for the output target, and
 * finds the teachers to write to or to print a copy for.
 */
#include "print/lists/ElevesParRessourceImp.h"

#include <algorithm>
#include <set>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ColonnesOrganisateurImp.h"
#include "print/timetables/AdressesEmailEmploi.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/OptionsEmploi.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsElevesParRessource, TOptionsImprimableListe)
BV_DEFINIR_CLASSE(TListeElevesParRessource, TListe)
BV_DEFINIR_CLASSE(TImprimableElevesParRessource, TImprimableListe)

namespace {

constexpr TChaineDeRessource RS_ProfesseurPrincipal{"FicImpEleves_RS_ProfesseurPrincipal", "Professeur principal"};
constexpr TChaineDeRessource RS_ProfesseursPrincipaux{"FicImpEleves_RS_ProfesseursPrincipaux",
                                                       "Professeurs principaux"};
constexpr TChaineDeRessource RS_ListeDesElevesDe{"FicImpEleves_RS_ListeDesElevesDe", "Liste des élèves de"};
constexpr TChaineDeRessource RS_VeuillezTrouver{"FicImpEleves_RS_VeuillezTrouver",
                                                 "Veuillez trouver la liste des élèves de"};
constexpr TChaineDeRessource RS_AttentionDe{"FicImpEleves_RS_AttentionDe", "A l'attention de"};

// Teacher names as the lists give them: civility, then name and first name.
constexpr std::uint8_t FormatNomProfesseurListe = 5;

// The student column code of a catalogue identifier among the seven offered; 0 otherwise.
std::int32_t codeColonneEleve(std::string_view identifiant) {
  for (const auto& c : ColonnesAffichageEleves)
    if (identifiant == c.Identifiant) return c.Code;
  return 0;
}

bool estOfferte(std::string_view identifiant) {
  return std::find(ColonnesOffertesElevesParRessource.begin(), ColonnesOffertesElevesParRessource.end(),
                   identifiant) != ColonnesOffertesElevesParRessource.end();
}

}  // namespace

// ---- Options

void TOptionsElevesParRessource::Echanger(TProprietes& sac, TSensEchange sens) {
  // The same keys serve for reading and writing, so renaming one loses the values already saved
  // under it.
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("UneListeParRessource", UneListeParRessource, sens);
  sac.EchangerBooleen("AvecNomPartition", AvecNomPartition, sens);
}

// ---- Students of resources

std::vector<std::uint32_t> ElevesDesRessourcesImp(TNetBase* base, const TTableRessourcesImp& ressources,
                                                  std::int32_t colonneTri) {
  std::vector<std::uint32_t> eleves;
  // Remembers the students already taken: resources holding 1, 2, 3 and 3, 4 give 1, 2, 3, 4, so a
  // student shared by a class and a group is listed once.
  std::set<std::uint32_t> vus;
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i) {
    std::vector<std::uint32_t> e;
    TMembresClassesEtParties::ElevesDeRessource(base, ressources.GetNumero(i), ressources.GetGenre(i), e);
    for (std::uint32_t n : e)
      if (vus.insert(n).second) eleves.push_back(n);
  }
  // The keys are computed once per student rather than at each comparison. Equal keys are settled
  // by the student number, which keeps the order of namesakes the same between prints.
  std::vector<std::pair<std::string, std::uint32_t>> cles;
  cles.reserve(eleves.size());
  for (std::uint32_t n : eleves) {
    TLigneColonnesEleves l{base, n, nullptr, nullptr};
    cles.emplace_back(CleTriEleve(l, colonneTri), n);
  }
  std::sort(cles.begin(), cles.end());
  for (std::size_t i = 0; i < cles.size(); ++i) eleves[i] = cles[i].second;
  return eleves;
}

// The students are read here, so the list does not follow later changes in the base. They come
// from the parameter and not from the member Ressources, which is filled only in the body.
TListeElevesParRessource::TListeElevesParRessource(TNetBase* base, const TTableRessourcesImp& ressources,
                                                   std::int32_t colonneTri)
    : TListe(CreerPossede<TColonnesImprimableListe>()), Eleves(ElevesDesRessourcesImp(base, ressources, colonneTri)) {
  Ressources.AjouterTable(ressources);
}

// Gives the end of a class title, for example " - Professeurs principaux : A, B" for two names, or
// nothing when the class cannot be read or no name is found.
std::string TexteProfesseursPrincipauxImp(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  if (classe == 0 || !TAccesClasses::LireArticle(base, classe, c)) return {};
  const auto nom = [&](std::uint32_t p) {
    return p != 0 && TAccesProfesseurs::Existe(base, p) ? NomProfesseurImp(base, p, FormatNomProfesseurListe)
                                                        : std::string();
  };
  const std::string premier = nom(c.ProfPrincipal), second = nom(c.ProfPrincipal2);
  if (premier.empty() && second.empty()) return {};
  const std::string noms = premier.empty() ? second : (second.empty() ? premier : premier + ", " + second);
  return " - " + TexteRessource(second.empty() ? RS_ProfesseurPrincipal : RS_ProfesseursPrincipaux) + " : " + noms;
}

// ---- Printable

TPossede<TOptionsImprimable> TImprimableElevesParRessource::CreerOptionsImprimable() {
  return CreerPossede<TOptionsElevesParRessource>();
}

void TImprimableElevesParRessource::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

// The lists are rebuilt from the current options at each start, and before the call to the base
// class so that they are in place when it starts.
void TImprimableElevesParRessource::Commencer() {
  Sources.Vider();
  const TOptionsElevesParRessource& o = GetOptionsEleves();
  if (o.UneListeParRessource) {
    for (std::int32_t i = 0; i < Ressources.Nombre(); ++i) {
      // A table of one resource per list lets the heading and the document name tell whose list it
      // is. A student in two resources then appears in both lists, unlike in the merged list
      // below.
      TTableRessourcesImp seule;
      seule.Ajouter(Ressources.GetNumero(i), Ressources.GetGenre(i));
      auto l = CreerPossede<TListeElevesParRessource>(Base, seule, ColonneTri);
      if (!o.AutoriserSautPageAnticipe) l->Drapeaux = 0;
      Sources.Ajouter(std::move(l));
    }
  } else if (Ressources.Nombre() > 0) {
    Sources.Ajouter(CreerPossede<TListeElevesParRessource>(Base, Ressources, ColonneTri));
  }
  TImprimableListe::Commencer();
}

std::string TImprimableElevesParRessource::NomRessource(std::uint32_t ressource, std::uint8_t genre) const {
  switch (genre) {
    case GenreImpGroupe: return TAccesGroupes::GetNom(Base, ressource);
    case GenreImpClasse: return TAccesClasses::GetNom(Base, ressource);
    case GenreImpPartie: return TAccesPartiesDeClasse::GetNomFormate(Base, ressource, 3);
    default: return {};
  }
}

// Works from the first resource of the page's list, so a merged list answers with its first one.
// When it returns false the two outputs are left as they were.
bool TImprimableElevesParRessource::RessourceDePage(std::int32_t page, std::uint32_t& ressource,
                                                    std::uint8_t& genre) const {
  const auto* l = dynamic_cast<const TListeElevesParRessource*>(Sources.ListeDeLaPage(page));
  if (l == nullptr || l->Ressources.Nombre() == 0) return false;
  ressource = l->Ressources.GetNumero(0);
  genre = l->Ressources.GetGenre(0);
  return true;
}

std::string TImprimableElevesParRessource::GetNomDocument(std::int32_t page, bool& nouveau) {
  nouveau = false;
  std::uint32_t r = 0;
  std::uint8_t g = 0;
  if (!RessourceDePage(page, r, g)) return {};
  std::uint32_t rp = 0;
  std::uint8_t gp = 0;
  // A new document starts on page 1 or when the resource differs from the previous page's. Number
  // and kind are both compared, since a class and a part may share a number. Class 12 on pages 1
  // and 2 and class 15 on page 3 give true, false, true.
  nouveau = page == 1 || !RessourceDePage(page - 1, rp, gp) || rp != r || gp != g;
  return NomRessource(r, g);
}

void TImprimableElevesParRessource::PreparerColonnes(TBlocImpression&) {
  if (TListe* l = ListeCourante())
    AjouterColonnesOrganisateur(Liste, *l->Colonnes, Rapport.Convertisseur(), codeColonneEleve);
}

std::string TImprimableElevesParRessource::TitreColonne(std::int32_t code) const {
  // Option columns take their title from the rank chosen in the options. The others go back from
  // code to identifier, and have an empty title if the catalogue does not hold the column for this
  // mode.
  if (TRangsOptions::EstColonneOption(code))
    return TitreOptionEleve(GetOptionsEleves().Rangs.RangOptionColonne(code), false);
  for (const auto& c : ColonnesAffichageEleves)
    if (c.Code == code) {
      std::uint32_t numero = 0;
      if (TrouverColonneImprimee(Catalogue, Mode, ListeImpEleves, c.Identifiant, numero))
        return Catalogue.Lire(numero).TitreLong;
    }
  return {};
}

// Title of a list by its first resource, with the number of students in brackets, such as "(28)".
// A class adds its principal teachers, a class part those of its class, and a group none.
std::string TImprimableElevesParRessource::TitreRessource(const TListeElevesParRessource& liste) const {
  if (liste.Ressources.Nombre() == 0) return {};
  const std::uint32_t r = liste.Ressources.GetNumero(0);
  const std::string compte = " (" + std::to_string(liste.Eleves.size()) + ")";
  switch (liste.Ressources.GetGenre(0)) {
    case GenreImpGroupe: return TraduireOuCle("FicAffPartiesElevesDuGroupe") + " " + TAccesGroupes::GetNom(Base, r) + compte;
    case GenreImpClasse:
      return TraduireOuCle("FicAffPartiesElevesDeLaClasse") + " " + TAccesClasses::GetNom(Base, r) + compte +
             TexteProfesseursPrincipauxImp(Base, r);
    case GenreImpPartie: {
      const TOptionsElevesParRessource& o = GetOptionsEleves();
      const std::string nom =
          TAccesPartiesDeClasse::GetNomFormate(Base, r, o.UneListeParRessource && o.AvecNomPartition ? 1 : 0);
      return TraduireOuCle(ImprimeGroupes ? "FicAffPartiesElevesDeLaComposante" : "FicAffPartiesElevesDeLaPartie") +
             " " + nom + compte + TexteProfesseursPrincipauxImp(Base, TAccesPartiesDeClasse::GetClasse(Base, r));
    }
    default: return {};
  }
}

// Must agree with what DessinerEnTeteListe uses up: two lines for the title and the gap plus one
// for the column titles, so 3, or 1 on the later pages of a merged list. Otherwise the room
// reserved would not match the heading drawn.
std::int32_t TImprimableElevesParRessource::HauteurEnTeteListe(TBlocImpression& bloc) {
  const auto* l = dynamic_cast<const TListeElevesParRessource*>(ListeCourante());
  if (l == nullptr) return 0;
  return (l->Ressources.Nombre() == 1 || l->LigneCourante == 0 ? 3 : 1) * bloc.HauteurLigne;
}

void TImprimableElevesParRessource::DessinerEnTeteListe(TBlocImpression& bloc) {
  auto* l = dynamic_cast<TListeElevesParRessource*>(ListeCourante());
  if (l == nullptr || bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  std::string titre;
  if (l->Ressources.Nombre() == 1) {
    titre = TitreRessource(*l);
    if (l->LigneCourante > 0) titre += " " + TraduireOuCle("WinImpressionSuite");
  } else if (l->LigneCourante == 0) {
    titre = TraduireOuCle("FicImpElevesNombreDEleves") + " : " + std::to_string(l->Eleves.size());
  }
  if (l->Ressources.Nombre() == 1 || l->LigneCourante == 0) {
    DessinerTexte(c, bloc.RectangleLignes(bloc.NombreLignes, 1), ".", true, AlignCentreV, AlignGauche, titre);
    bloc.AvancerLignes(2, true);
  }
  const std::int32_t n = l->Colonnes->NombreColonnes();
  for (std::int32_t i = 0; i < n; ++i) {
    const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    TDessinImp::Remplir(c, r, clSilver);
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, TitreColonne(l->Colonnes->Colonne(i).Identifiant));
    TImprimableOldListe::DessinerBordures(c, r, clBlack, BordureHaut | BordureDroite | BordureBas | BordureGauche);
  }
  bloc.AvancerLignes(1, true);
  l->EnTeteDessinee = true;
}

bool TImprimableElevesParRessource::DessinerElements(TBlocImpression& bloc) {
  auto* l = dynamic_cast<TListeElevesParRessource*>(ListeCourante());
  if (l == nullptr || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  // An empty list has no row to draw, so its heading alone has to count as something drawn.
  bool dessine = l->EnTeteDessinee && l->Eleves.empty();
  const std::int32_t n = l->Colonnes->NombreColonnes();
  // Stops when the page is full; LigneCourante stays on the first row not printed, where the next
  // call resumes.
  while (!l->LignesFinies() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
    TLigneColonnesEleves ligne{Base, l->Eleves[static_cast<std::size_t>(l->LigneCourante)],
                               &GetOptionsEleves().Rangs, ServicesEleves != nullptr ? ServicesEleves : &ServicesBase};
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t code = l->Colonnes->Colonne(i).Identifiant;
      const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
      // An option column whose rank is 0 has no option to show: the cell is framed but left empty.
      const bool sansRang = TRangsOptions::EstColonneOption(code) && ligne.Rangs->RangOptionColonne(code) == 0;
      DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche,
                    sansRang ? std::string() : TexteCelluleColonneEleve(ligne, code));
      TImprimableOldListe::DessinerBordures(c, r, clBlack, BordureHaut | BordureDroite | BordureBas | BordureGauche);
    }
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
    dessine = true;
  }
  return dessine;
}

// ---- The dialog's rules

bool TCatalogueColonnesElevesParRessource::Masquee(const TLigneCatalogueColonne& ligne) const {
  // Hides the columns of this mode, for printing and for this list, that are not on offer; rows of
  // other modes, targets or lists stay visible.
  return ligne.Genre == Mode && ligne.Reserve == CibleCatalogueImpression && ligne.NumeroListe == ListeImpEleves &&
         !estOfferte(ligne.Identifiant);
}

// Moves forward from the given position to the first visible row. numero follows the status
// returned, and a row is read only while the status says there is one.
TStatutCatalogue TCatalogueColonnesElevesParRessource::Sauter(TStatutCatalogue s, std::uint32_t& numero) {
  while (s != TStatutCatalogue::Absent && Masquee(Catalogue.Lire(numero))) s = Catalogue.Suivant(numero);
  return s;
}

TStatutCatalogue TCatalogueColonnesElevesParRessource::Chercher(const TLigneCatalogueColonne& cle,
                                                                std::uint32_t& numero) {
  const TStatutCatalogue s = Catalogue.Chercher(cle, numero);
  // An exact match on a hidden row must not be reported: the search moves on to the next visible
  // row and answers Suivant. After an inexact match, the row found is itself tested before moving
  // on.
  if (s == TStatutCatalogue::Exact && !Masquee(Catalogue.Lire(numero))) return s;
  const TStatutCatalogue suite = Sauter(s == TStatutCatalogue::Exact ? Catalogue.Suivant(numero) : s, numero);
  return suite == TStatutCatalogue::Absent ? suite : TStatutCatalogue::Suivant;
}

TStatutCatalogue TCatalogueColonnesElevesParRessource::Suivant(std::uint32_t& numero) {
  return Sauter(Catalogue.Suivant(numero), numero);
}

void TCatalogueColonnesElevesParRessource::Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) {
  // The test is on the row stored at numero, and the write is dropped in silence when that row is
  // hidden.
  if (!Masquee(Catalogue.Lire(numero))) Catalogue.Ecrire(numero, ligne);
}

bool TCatalogueColonnesElevesParRessource::Ajouter(const TLigneCatalogueColonne& ligne) {
  return !Masquee(ligne) && Catalogue.Ajouter(ligne);
}

void TCatalogueColonnesElevesParRessource::Supprimer(std::uint32_t numero) {
  if (!Masquee(Catalogue.Lire(numero))) Catalogue.Supprimer(numero);
}

TEtatCasesElevesParRessource EtatCasesElevesParRessource(std::uint8_t cible, bool pdfUnDocumentParRessource,
                                                         const TOptionsElevesParRessource& o) {
  TEtatCasesElevesParRessource e;
  // For these targets both boxes are ticked and locked whatever the options say. Otherwise they
  // follow the options, and the page box can be changed only when there is one list per resource.
  if (cible == 2 || (cible == 3 && pdfUnDocumentParRessource)) {
    e.UnTableauParClasse = e.UnTableauParPage = true;
    e.UnTableauParClasseActive = e.UnTableauParPageActive = false;
  } else {
    e.UnTableauParClasse = o.UneListeParRessource;
    e.UnTableauParPage = o.AutoriserSautPageAnticipe;
    e.UnTableauParClasseActive = true;
    e.UnTableauParPageActive = o.UneListeParRessource;
  }
  // Taken from the resulting box and not from the option, so a forced tick also makes the
  // partition name available.
  e.AvecNomPartitionActive = e.UnTableauParClasse;
  return e;
}

// Writes the state of the boxes back into the options so that the print does what the dialog
// shows. Forced values replace the user's choices; for the other targets the same values are
// written back and nothing changes.
void AppliquerRegleCibleElevesParRessource(std::uint8_t cible, bool pdfUnDocumentParRessource,
                                           TOptionsElevesParRessource& o) {
  const TEtatCasesElevesParRessource e = EtatCasesElevesParRessource(cible, pdfUnDocumentParRessource, o);
  o.UneListeParRessource = e.UnTableauParClasse;
  o.AutoriserSautPageAnticipe = e.UnTableauParPage;
}

// Teachers and others are offered, with teachers alone chosen at first. The texts keep a tag in
// place of the resource name, so one text serves the documents of several resources.
void TextesEmailElevesParRessource(TOptionsCibleEmailZOK& o) {
  o.SetProposes(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  o.SetDestinataires(BitDestinataire(destProfesseurs));
  const std::string balise = TexteBaliseImp(baliseNomClasseGroupePartie);
  const std::string objet = TexteRessource(RS_ListeDesElevesDe) + " " + balise;
  const std::string corps = TexteRessource(RS_VeuillezTrouver) + " " + balise;
  for (TGenreDestinataireImp g : {destProfesseurs, destAutres}) o.SetTextes(g, objet, corps, objet);
}

void AssocierProfesseursElevesParRessource(TNetBase* base, const TTableRessourcesImp& ressources,
                                           TOptionsCibleEmailZOK& o) {
  // The two lists run in parallel, entry k of one going with entry k of the other, so they are
  // emptied and extended together.
  o.ProfesseursParRessource.clear();
  o.GenresParRessource.clear();
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i) {
    const std::uint32_t r = ressources.GetNumero(i);
    const std::uint8_t g = ressources.GetGenre(i);
    // A class and a class part may have the same number: each resource by its number and kind.
    bool deja = false;
    for (std::size_t k = 0; k < o.ProfesseursParRessource.size() && !deja; ++k)
      deja = o.ProfesseursParRessource[k].first == r && o.GenresParRessource[k] == g;
    if (deja) continue;
    o.ProfesseursParRessource.emplace_back(
        r, TMembresClassesEtParties::ProfesseursDeRessource(base, r, g, false, TypeDomaineHebdomadaire::AnneeEntiere()));
    o.GenresParRessource.push_back(g);
  }
}

// ---- E-mail run

std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> RessourcesEmailElevesParRessource(
    TNetBase* base, const TOptionsCibleEmailZOK& options, const std::vector<TDocumentEmailEleves>& documents) {
  // One entry per document, in the order of documents and without merging, so two documents of the
  // same resource give two entries with their own attachments.
  TAdressesEmailEmploiBase adresses(base);
  std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> r;
  for (const TDocumentEmailEleves& d : documents) {
    TModeleFicheImpressionEmploi::TRessourceEmail e;
    e.Numero = d.Ressource;
    e.Valeurs = adresses.Valeurs(d.Ressource, d.Genre);
    const TAdressesParGenreImp a = adresses.Adresses(d.Ressource, d.Genre, options);
    // Only the teachers and the other recipients: the students' own addresses stay unused.
    e.Adresses[destProfesseurs] = a[destProfesseurs];
    e.Adresses[destAutres] = a[destAutres];
    e.PiecesJointes = d.PiecesJointes;
    r.push_back(std::move(e));
  }
  return r;
}

namespace {

// Each existing teacher associated with a resource of the table, in table order, with whether
// he has no address.
template <class F>
void pourChaqueProfesseurAssocie(TNetBase* base, const TOptionsCibleEmailZOK& o, const TTableRessourcesImp& ressources,
                                 F f) {
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i) {
    const std::uint32_t r = ressources.GetNumero(i);
    const std::uint8_t g = ressources.GetGenre(i);
    // A teacher associated with several resources is passed once for each, so a caller that wants
    // him once has to remove the repeats.
    for (std::uint32_t p : ProfesseursEquipeImp(o, r, g)) {
      if (!TAccesProfesseurs::Existe(base, p)) continue;
      f(r, g, p, DecouperAdressesImp(TAccesProfesseurs::Texte(base, p, TexteProfesseur::EMail)).empty());
    }
  }
}

}  // namespace

std::vector<TCopiePapierEleves> CopiesPapierElevesParRessource(TNetBase* base, const TOptionsCibleEmailZOK& o,
                                                               const TTableRessourcesImp& ressources) {
  std::vector<TCopiePapierEleves> copies;
  // Mode 0 gives no paper copy, mode 2 one for each teacher passed, and other modes one only for
  // teachers without an address. With teachers 4 and 9, where 9 has no address, mode 2 gives both
  // and mode 1 just 9.
  if (o.Mode == 0 || (o.Destinataires() & BitDestinataire(destProfesseurs)) == 0) return copies;
  pourChaqueProfesseurAssocie(base, o, ressources, [&](std::uint32_t r, std::uint8_t g, std::uint32_t p, bool sans) {
    if (sans || o.Mode == 2) copies.push_back({r, g, p});
  });
  return copies;
}

std::vector<std::string> ProfesseursSansAdresseElevesParRessource(TNetBase* base, const TOptionsCibleEmailZOK& o,
                                                                  const TTableRessourcesImp& ressources) {
  std::vector<std::string> noms;
  if ((o.Destinataires() & BitDestinataire(destProfesseurs)) == 0) return noms;
  pourChaqueProfesseurAssocie(base, o, ressources, [&](std::uint32_t, std::uint8_t, std::uint32_t p, bool sans) {
    std::string nom = NomProfesseurImp(base, p, FormatNomProfesseurListe);
    // Names are compared, so a teacher met through three resources is listed once, at the place
    // where he first came up.
    if (sans && std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(std::move(nom));
  });
  return noms;
}

std::string LigneAttentionCopiePapier(TNetBase* base, std::uint32_t professeur) {
  return TexteRessource(RS_AttentionDe) + " " + NomProfesseurImp(base, professeur, FormatNomProfesseurListe);
}

}  // namespace brevanor
