/*
 * Fills the tables of a transit base from one XML file, driven by SAX events. LireFichier runs a
 * counting pass, then parses again with the root reader as content handler. startElement and
 * endElement build a node that TraiterNoeud handles by its declared kind, phase 0 at the start and
 * phase 1 at the end. A container or nested record puts a child reader in charge until that
 * element ends, and the depth count tells the child when to hand the shared parser back. Statuses
 * met on the way are logged and freed; an exception is what stops a file.
 */
#include "exchange/administration/LecteurDbXML.h"

#include <algorithm>
#include <filesystem>

#include "core/objects/Traduction.h"
#include "exchange/columns/ImportExport.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "kernel/TableDeTransitoires.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Corrompu{"LecteurDbXML_RS_Corrompu", "%s est corrompu."};
constexpr TChaineDeRessource RS_Ouverture{"LecteurDbXML_RS_Ouverture", "Ouverture du fichier %s. Patientez..."};
constexpr TChaineDeRessource RS_Lecture{"LecteurDbXML_RS_Lecture", "Lecture du fichier %s"};
constexpr TChaineDeRessource RS_LectureDonnees{"LecteurDbXML_RS_LectureDonnees", "Lecture des données %s."};
constexpr TChaineDeRessource RS_TableNonOuverte{"LecteurDbXML_RS_TableNonOuverte", "La Table %s n'est pas ouverte"};
constexpr TChaineDeRessource RS_AttributNonGere{"LecteurDbXML_RS_AttributNonGere", "Attribut non géré %s"};
constexpr TChaineDeRessource RS_ChampSansCorrespondant{"LecteurDbXML_RS_ChampSansCorrespondant",
                                                       "Champ sans correspondant %s"};
// Takes the record class's name first, then the element's; a reader without a table uses the
// shorter text below.
constexpr TChaineDeRessource RS_NoeudInconnuTable{"LecteurDbXML_RS_NoeudInconnuTable", "Table %s = Noeud %s non connu"};
constexpr TChaineDeRessource RS_NoeudInconnu{"LecteurDbXML_RS_NoeudInconnu", "Noeud %s non connu"};

// The vendor of the readers of the transit bases.
constexpr const char* VendeurDbXML = "MSXML";

std::string NomDeFichier(const std::string& chemin) { return std::filesystem::path(chemin).filename().string(); }

}  // namespace

BV_DEFINIR_CLASSE(TDbXMLReader, TTraitementSax)

void TNoeudXML::AjouterAttribut(std::string nom, std::string valeur) {
  // The list is made on the first attribute, so the nodes built for end events and for the
  // attributes themselves carry none.
  if (!Attributs) Attributs = std::make_unique<std::vector<TNoeudXML>>();
  Attributs->emplace_back(std::move(nom), std::move(valeur));
}

const TNoeudXML* TNoeudXML::Attribut(std::int32_t indice) const {
  // The pointer leads into the vector, so a later AjouterAttribut on the same node can invalidate
  // it.
  return indice >= 0 && indice < NombreAttributs() ? &(*Attributs)[static_cast<std::size_t>(indice)] : nullptr;
}

TDbXMLReader::TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent, const TClasseArticleDbXMLMeta* classe,
                           TTableDbXML* table)
    : Base(base), Table(table), LecteurParent(parent), classe_(classe) {}

// Makes a sub-reader live: it shares the parent's parser and enters the parent's list, which owns
// it from here on. The depth starts at 1 because the element that opened it was reported to the
// parent, not to this reader.
void TDbXMLReader::Construire() {
  TTraitementSax::Construire();
  if (LecteurParent != nullptr) {
    LecteurSax = LecteurParent->LecteurSax;
    ProfondeurLecteur = 1;
    LecteurParent->LecteursFils.emplace_back(this);
    // Comes before the class's declarations, so a root declared by the record class replaces the
    // inherited name.
    HeriterRacine();
  }
  if (classe_ != nullptr) {
    classe_->DeclarerNoeuds(*this);
    classe_->DeclarerChamps(*this);
  }
}

void TDbXMLReader::AvantDestruction() {
  while (!LecteursFils.empty()) {
    // Taken out of the list before it is freed, so the list never holds a reader that is being
    // destroyed.
    TPossede<TDbXMLReader> fils = std::move(LecteursFils.back());
    LecteursFils.pop_back();
    fils.reset();
  }
  Declarations.clear();
  NomsChamps.clear();
  LecteurSax.reset();
  LibererEnregistrement();
  TTraitementSax::AvantDestruction();
}

void TDbXMLReader::LibererFils(TDbXMLReader* fils) {
  auto it = std::find_if(LecteursFils.begin(), LecteursFils.end(), [fils](const auto& f) { return f.get() == fils; });
  if (it == LecteursFils.end()) return;
  // Keeps the reader alive until the list is consistent again; it is freed when this method
  // returns.
  TPossede<TDbXMLReader> libere = std::move(*it);
  LecteursFils.erase(it);
}

// --- Declarations -------------------------------------------------------------------------

void TDbXMLReader::DeclarerNoeud(const std::string& nom, TypeNoeudDbXML genre, const TClasseArticleDbXMLMeta* classe) {
  Declarations.push_back({nom, genre, classe});
  if (genre == NDX_Racine) NomRacine = nom;
}

void TDbXMLReader::DimensionnerChamps(std::int32_t nombre) { NomsChamps.resize(static_cast<std::size_t>(std::max(0, nombre))); }

void TDbXMLReader::NommerChamp(std::int32_t champ, const std::string& nom) {
  if (champ < 0) return;
  // The list grows to reach the number: naming field 3 on an empty list gives four slots, with 0
  // to 2 left as empty names.
  if (static_cast<std::size_t>(champ) >= NomsChamps.size()) NomsChamps.resize(static_cast<std::size_t>(champ) + 1);
  NomsChamps[static_cast<std::size_t>(champ)] = nom;
}

void TDbXMLReader::ViderDeclarations() {
  Declarations.clear();
  NomsChamps.clear();
}

const TAssociationCleBaseDbXML* TDbXMLReader::AssociationDeNom(const std::string& nom) const {
  // With duplicate names the first declaration wins. The pointer returned is good only until the
  // next change of Declarations.
  for (const auto& d : Declarations)
    if (d.Nom == nom) return &d;
  return nullptr;
}

std::int32_t TDbXMLReader::NumeroChamp(const std::string& nom) const {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first gap.
  if (nom.empty()) return -1;
  for (std::size_t i = 0; i < NomsChamps.size(); ++i)
    if (NomsChamps[i] == nom) return static_cast<std::int32_t>(i);
  return -1;
}

void TDbXMLReader::Avertir(const std::string& texte) {
  if (Base != nullptr) Base->Tracer(1, texte, false);
}

TypeNoeudDbXML TDbXMLReader::GenreNoeud(const TNoeudXML& noeud) {
  // A declaration takes precedence over a field of the same name.
  if (const TAssociationCleBaseDbXML* d = AssociationDeNom(noeud.Nom)) return d->Genre;
  if (NumeroChamp(noeud.Nom) >= 0) return NDX_Champ;
  if (Table != nullptr)
    Avertir(TexteRessourceFormate(RS_NoeudInconnuTable, {std::string(Table->GetClasseArticle()->Nom()), noeud.Nom}));
  else
    Avertir(TexteRessourceFormate(RS_NoeudInconnu, {noeud.Nom}));
  return NDX_Inconnu;
}

// --- Reading ------------------------------------------------------------------------------

std::int32_t TDbXMLReader::CompterNoeuds(const std::string& chemin) {
  TLecteurSax lecteur = LecteurSax != nullptr ? LecteurSax : TUtilitairesSAX::CreerLecteur(VendeurDbXML);
  if (lecteur == nullptr) return 0;
  auto compteur = CreerPossede<TCompteurNoeuds>();
  // The counter is local, so the previous handler must be put back on both ways out; otherwise the
  // parser would keep a pointer to a freed object.
  platform::IContenuSax* avant = lecteur->getContentHandler();
  lecteur->putContentHandler(compteur.get());
  try {
    lecteur->parseURL(chemin);
  } catch (...) {
    lecteur->putContentHandler(avant);
    throw;
  }
  lecteur->putContentHandler(avant);
  return compteur->Total;
}

TErreurStatut* TDbXMLReader::LireFichier(const std::string& chemin, const std::string&) {
  std::string erreur;
  LecteurSax = TUtilitairesSAX::CreerLecteur(VendeurDbXML, &erreur);
  Base->DateFichier = DateModificationFichier(chemin);
  if (LecteurSax == nullptr) return Creer<TErreurStatut>(erreur, StatutErreur);
  auto gestionnaire = CreerPossede<TGestionnaireErreurSax>();
  IFenetrePatienceImport& patience = Base->FenetrePatience();
  patience.FixerPosition(0);
  patience.FixerTexte(TexteRessourceFormate(RS_Ouverture, {NomDeFichier(chemin)}));
  // One error handler serves both passes, so the catch below can report the parser's own message
  // whichever pass failed.
  LecteurSax->putErrorHandler(gestionnaire.get());
  TErreurStatut* resultat = nullptr;
  try {
    // Inside the try on purpose of order: a file the parser rejects while counting throws here,
    // before this reader is the content handler and before a record is made.
    const std::int32_t total = CompterNoeuds(chemin);
    patience.FixerTexte(TexteRessourceFormate(RS_Lecture, {NomDeFichier(chemin)}));
    patience.FixerMaximum(total);
    LecteurSax->putContentHandler(this);
    LecteurSax->parseURL(chemin);
  } catch (const std::exception& e) {
    // The parser's fatal error, or the fault a handler met.
    const std::string message = gestionnaire->DerniereErreur ? gestionnaire->DerniereErreur->Message : e.what();
    // The detailed message goes to the log only, and the temporary owner frees the status after
    // the call; the caller gets the general text with the file's name.
    Base->TracerStatut(TPossede<TErreurStatut>(Creer<TErreurStatut>(message, StatutErreurTracee)).get());
    resultat = Creer<TErreurStatut>(TexteRessourceFormate(RS_Corrompu, {NomDeFichier(chemin)}), StatutErreur);
  }
  // A reading stopped inside a container leaves its sub-readers: none outlives the file.
  while (!LecteursFils.empty()) LecteursFils.pop_back();
  LibererEnregistrement();
  Texte.clear();
  // The parser is detached from both handlers before the error handler is freed and the parser
  // released.
  LecteurSax->putErrorHandler(nullptr);
  LecteurSax->putContentHandler(nullptr);
  LecteurSax.reset();
  gestionnaire.reset();
  // The total counts all attributes, but only those of record elements advance the gauge, so its
  // position can stop short of the maximum.
  if (resultat == nullptr) patience.FixerPourcentage(100);
  return resultat;
}

void TDbXMLReader::startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                                const std::vector<platform::TAttributSax>& attributs) {
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  TNoeudXML noeud(nomLocal);
  for (const auto& a : attributs) noeud.AjouterAttribut(a.NomLocal, a.Valeur);
  // Text gathered before a child element is dropped: in <A>x<B>y</B>z</A>, with A and B handled by
  // the same reader, B gets "y" and A gets "z".
  Texte.clear();
  TraiterNoeud(noeud, 0);
  // Counts the elements open in a sub-reader. For a container C holding a record R with a field F,
  // the depth is 1 at the opening of C, 2 in R, 3 in F, then 2, 1, and 0 at the end of C. The root
  // reader does not count, since it never hands back.
  if (LecteurParent != nullptr) ++ProfondeurLecteur;
}

void TDbXMLReader::characters(std::string_view texte) {
  // A parser may deliver one text in several pieces, hence the append. A piece that Epure leaves
  // empty is skipped; any other is added as received.
  if (!Epure(texte).empty()) Texte.append(texte);
}

void TDbXMLReader::endElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie) {
  TTraitementSax::endElement(uri, nomLocal, nomQualifie);
  if (Base != nullptr) Base->AvancerJauge();
  TDbXMLReader* traitant = this;
  bool fin = false;
  if (LecteurParent != nullptr) {
    --ProfondeurLecteur;
    if (ProfondeurLecteur == 0) {
      fin = true;
      // The ending element is declared on the parent, not on this reader, so the parent must
      // handle its end.
      traitant = LecteurParent;
      // A parent that is itself a sub-reader counted this element in startElement but never
      // receives its end event; without this step its own depth would not return to 0.
      --traitant->ProfondeurLecteur;
    }
  }
  const TNoeudXML noeud(nomLocal, Texte);
  traitant->TraiterNoeud(noeud, 1);
  Texte.clear();
  if (fin) {
    // The element that opened this sub-reader ends: the parent handles the file again and
    // frees this reader, its one owner. Nothing of this reader is touched after.
    if (LecteurSax != nullptr) LecteurSax->putContentHandler(LecteurParent);
    LecteurParent->LibererFils(this);
  }
}

// Root and grouping elements fall to the default case: they do nothing themselves, and their
// children are handled by the same reader.
void TDbXMLReader::TraiterNoeud(const TNoeudXML& noeud, std::uint8_t phase) {
  const TypeNoeudDbXML genre = GenreNoeud(noeud);
  const TAssociationCleBaseDbXML* d = AssociationDeNom(noeud.Nom);
  const TClasseArticleDbXMLMeta* classe = d != nullptr ? d->ClasseArticle : nullptr;
  TErreurStatut* statut = nullptr;
  switch (genre) {
    case NDX_Conteneur:
      // Nothing is due at the end of a container, as endElement hands the parser back.
      if (phase == 0) statut = OuvrirConteneur(noeud, classe);
      break;
    case NDX_Enregistrement:
      if (phase == 0) {
        statut = DebuterEnregistrement(noeud);
      } else if (ArticleCourant != nullptr) {
        statut = TerminerEnregistrement();
        LibererEnregistrement();
      }
      break;
    case NDX_EnregistrementImbrique:
      if (phase == 0) {
        statut = OuvrirEnregistrementImbrique(noeud, classe);
      } else if (!LecteursFils.empty()) {
        // A child keeps the parser until its element ends, so at most one is live and the front is
        // the record now ending. It is finished here, before endElement frees that child.
        TDbXMLReader* fils = LecteursFils.front().get();
        statut = fils->TerminerEnregistrement();
        fils->LibererEnregistrement();
      }
      break;
    case NDX_Champ:
      if (phase == 1) statut = AffecterChamp(noeud);
      break;
    default: break;
  }
  if (statut != nullptr) {
    // The status is owned here and consumed: a field or record in error does not stop the reading.
    if (Base != nullptr) Base->TracerStatut(statut);
    Liberer(statut);
  }
}

TDbXMLReader* TDbXMLReader::OuvrirSousLecteur(const TNoeudXML& noeud, const TClasseArticleDbXMLMeta* classe,
                                              TErreurStatut*& statut) {
  // Without a single matching table no child is opened; the current reader stays the handler and
  // also receives the elements below.
  TTableDbXML* table = classe != nullptr ? Base->TableDbXMLDeClasse(*classe) : nullptr;
  if (table == nullptr) {
    const std::string texte = TexteRessourceFormate(RS_TableNonOuverte, {noeud.Nom});
    Base->Tracer(2, texte, false);
    statut = Creer<TErreurStatut>(texte, StatutErreurTracee);
    return nullptr;
  }
  // The raw pointer is not owned by the caller: Construire has already put the reader in this
  // reader's list.
  return Creer<TDbXMLReader>(Base, this, classe, table);
}

TErreurStatut* TDbXMLReader::OuvrirConteneur(const TNoeudXML& noeud, const TClasseArticleDbXMLMeta* classe) {
  TErreurStatut* statut = nullptr;
  TDbXMLReader* fils = OuvrirSousLecteur(noeud, classe, statut);
  if (fils == nullptr) return statut;
  // Only the reader without a table, the root, announces a container, so nested containers add no
  // line.
  if (Table == nullptr) Base->Tracer(0, TexteRessourceFormate(RS_LectureDonnees, {noeud.Nom}), true);
  if (LecteurSax != nullptr) LecteurSax->putContentHandler(fils);
  return statut;
}

TErreurStatut* TDbXMLReader::OuvrirEnregistrementImbrique(const TNoeudXML& noeud,
                                                          const TClasseArticleDbXMLMeta* classe) {
  TErreurStatut* statut = nullptr;
  TDbXMLReader* fils = OuvrirSousLecteur(noeud, classe, statut);
  if (fils == nullptr) return statut;
  // The start event went to the parent, so the child must be given the element here to create its
  // record and read its attributes.
  statut = fils->DebuterEnregistrement(noeud);
  // Done even when starting the record gave a status, so that the depth count and the hand-back
  // stay matched.
  if (LecteurSax != nullptr) LecteurSax->putContentHandler(fils);
  return statut;
}

TErreurStatut* TDbXMLReader::DebuterEnregistrement(const TNoeudXML& noeud) {
  if (Table == nullptr) return nullptr;
  // Gives back a record still held, in case its end was not handled.
  LibererEnregistrement();
  ArticleCourant = dynamic_cast<TArticleDbXML*>(
      TArticle::CreerArticleTransitoire(*Table->GetClasseArticle(), nullptr, MaxInt));
  if (ArticleCourant == nullptr) return Creer<TErreurStatut>(TexteTraduit("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), StatutErreur);
  // Parent, Base and the link must be set before the record is created in the table; a status from
  // LierParent leaves before creation and before the attributes are read.
  ArticleCourant->Parent = LecteurParent != nullptr ? LecteurParent->ArticleCourant : nullptr;
  ArticleCourant->Base = Base;
  if (TErreurStatut* statut = ArticleCourant->LierParent()) return statut;
  ArticleCourant->AffecterRacine(NomRacine);
  if (TErreur* erreur = ArticleCourant->Creer(Table)) return TErreurStatut::DepuisErreur(erreur, StatutErreur);
  for (std::int32_t i = 0; i < noeud.NombreAttributs(); ++i) {
    const TNoeudXML& attribut = *noeud.Attribut(i);
    Base->AvancerJauge();
    TErreurStatut* statut = nullptr;
    if (NumeroChamp(attribut.Nom) >= 0) {
      statut = AffecterChamp(attribut);
    } else {
      // An attribute declared as nothing is first an unknown node.
      if (AssociationDeNom(attribut.Nom) == nullptr) (void)GenreNoeud(attribut);
      Avertir(TexteRessourceFormate(RS_AttributNonGere, {attribut.Nom}));
    }
    // Logged and freed for each attribute, so one that cannot be converted does not keep the next
    // ones from being read.
    if (statut != nullptr) {
      Base->TracerStatut(statut);
      Liberer(statut);
    }
  }
  return nullptr;
}

TErreurStatut* TDbXMLReader::AffecterChamp(const TNoeudXML& noeud) {
  const std::int32_t champ = NumeroChamp(noeud.Nom);
  // Reached by an element declared as NDX_Champ whose name was given no field number.
  if (champ < 0) {
    Avertir(TexteRessourceFormate(RS_ChampSansCorrespondant, {noeud.Nom}));
    return nullptr;
  }
  if (ArticleCourant == nullptr) return nullptr;
  if (TErreurStatut* statut = ArticleCourant->Convertir(champ, noeud.Valeur)) return statut;
  // The record is updated after each field, and only when the conversion gave no status.
  if (TErreur* erreur = ArticleCourant->Modifier()) return TErreurStatut::DepuisErreur(erreur, StatutErreur);
  return nullptr;
}

TErreurStatut* TDbXMLReader::TerminerEnregistrement() {
  return ArticleCourant != nullptr ? ArticleCourant->Terminer() : nullptr;
}

void TDbXMLReader::LibererEnregistrement() {
  TArticleDbXML* article = ArticleCourant;
  // Cleared first, so the reader no longer points to the record while it is given back; a record
  // already dead is left alone.
  ArticleCourant = nullptr;
  if (article != nullptr && !article->EstMort()) article->Liberer();
}

}  // namespace brevanor
